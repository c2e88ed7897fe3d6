#pragma once
// Shared fixture of the disk-file library's tests: a fresh start folder and scripted
// message boxes, installed before the test's first use starts the library.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "rt/error.h"
#include "rt/msgbox.h"
#include "testsupport.h"

namespace wystrel::testing {

using rt::testing::ErrorOf;

// The message file the build wrote, and the installation key it was scrambled with.
inline const std::filesystem::path kGeneratedMessages = ORVANE_MESSAGES_FILE;
inline constexpr int16_t kMessageKey = ORVANE_MESSAGE_KEY;

struct DiskTest : ::testing::Test {
  DiskTest() { rt::InstallMessageBoxes(boxes); }

  // Puts the generated message file into the start folder.
  void InstallMessageFile() const {
    std::filesystem::copy_file(kGeneratedMessages, folder.Path() / "Messages.Bjf",
                               std::filesystem::copy_options::overwrite_existing);
  }
  // The texts of the boxes shown so far, in order.
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& b : boxes->Shown()) texts.push_back(b.text);
    return texts;
  }

  rt::testing::TempStartFolder folder;
  std::shared_ptr<rt::ScriptedMessageBoxService> boxes = std::make_shared<rt::ScriptedMessageBoxService>();
};

// A fixture whose start folder holds the installation's message file.
struct InstalledDiskTest : DiskTest {
  InstalledDiskTest() { InstallMessageFile(); }
};

}  // namespace wystrel::testing
