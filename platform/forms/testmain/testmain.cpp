/*
 * Starts the forms test program: offscreen Qt unless QT_QPA_PLATFORM is already set, the forms
 * application with its Qt services, Google Test with the test listener, then every test.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "forms/application.h"
#include "forms/services.h"
#include "rt/testing/filefault.h"
#include "testsupport.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  forms::Application app(argc, argv);
  forms::InstallQtServices();
  ::testing::InitGoogleTest(&argc, argv);
  rt::testing::InstallTestListener();
  // A test's files need not outlive a power loss.
  rt::testing::SkipSyncs();
  return RUN_ALL_TESTS();
}
