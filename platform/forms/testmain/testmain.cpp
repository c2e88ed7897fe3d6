#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "forms/services.h"
#include "testsupport.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  forms::InstallQtServices();
  ::testing::InitGoogleTest(&argc, argv);
  rt::testing::InstallTestListener();
  return RUN_ALL_TESTS();
}
