// The test main of the class libraries: process-wide state is reset before each test,
// and saves skip their syncs (a test's files need not outlive a power loss).
#include <gtest/gtest.h>

#include "rt/testing/filefault.h"
#include "testsupport.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  rt::testing::InstallTestListener();
  rt::testing::SkipSyncs();
  return RUN_ALL_TESTS();
}
