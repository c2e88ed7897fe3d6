// The test main of the class libraries: process-wide state is reset before each test.
#include <gtest/gtest.h>

#include "testsupport.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  rt::testing::InstallTestListener();
  return RUN_ALL_TESTS();
}
