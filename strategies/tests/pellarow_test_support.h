#pragma once
// A fresh start folder with a Strategy folder, scripted message boxes, and the library
// initialised with a host's file system, file object and settings.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "pellarow/DLLGoodies.h"
#include "rt/msgbox.h"
#include "rt/path.h"
#include "testsupport.h"

namespace pellarow::test_support {

using rt::testing::ErrorOf;

struct StrategyTest : ::testing::Test {
  StrategyTest() {
    rt::InstallMessageBoxes(boxes);
    folder.MakeFolder("Strategy");
    fileSystem->OrvaneDirectory(Cur());
    fileSystem->StrategyDirectoryPath(Cur() + "\\Strategy");
    fileSystem->StrategyIni(Cur() + "\\Strategy.Ini");
    fileIo->EncryptionKey(3);
    settings->MaxPlayingStrategies(55);
    settings->ResidentStrategies(20);
  }
  void Initialize() { DLLGoodies().InitializeStrategiesDLLWith(fileIo, fileSystem, settings); }
  std::string Cur() const { return rt::CurDir().string(); }

  rt::testing::TempStartFolder folder;
  std::shared_ptr<rt::ScriptedMessageBoxService> boxes = std::make_shared<rt::ScriptedMessageBoxService>();
  std::shared_ptr<wystrel::FileControl> fileSystem = std::make_shared<wystrel::FileControl>();
  std::shared_ptr<wystrel::FileIoObject> fileIo = std::make_shared<wystrel::FileIoObject>();
  std::shared_ptr<wystrel::SoftwareSettings> settings = std::make_shared<wystrel::SoftwareSettings>();
};

}  // namespace pellarow::test_support
