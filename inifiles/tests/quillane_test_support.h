#pragma once
// Shared fixture of the INI library's tests: a fresh start folder, scripted message
// boxes, and a host file system naming the INI files there.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "quillane/INIGoodies.h"
#include "rt/msgbox.h"
#include "rt/path.h"
#include "testsupport.h"
#include "wystrel/FileControl.h"

namespace quillane::testing {

using rt::testing::ErrorOf;

struct IniFixture : ::testing::Test {
  IniFixture() {
    rt::InstallMessageBoxes(boxes);
    files = std::make_shared<wystrel::FileControl>();
    files->OrvaneIni(Path("Orvane.Ini"));
    files->UserIni(Path("User.Ini"));
    files->PemmitIni(Path("Pemmit.Ini"));
  }

  std::string Cur() const { return rt::CurDir().string(); }
  // A file of the start folder as the host names it.
  std::string Path(const std::string& name) const { return Cur() + "\\" + name; }
  void Write(const std::string& name, const std::string& text) const { start.WriteFile(name, text); }
  std::string Read(const std::string& name) const { return start.ReadFile(name); }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& b : boxes->Shown()) texts.push_back(b.text);
    return texts;
  }

  rt::testing::TempStartFolder start;
  std::shared_ptr<rt::ScriptedMessageBoxService> boxes = std::make_shared<rt::ScriptedMessageBoxService>();
  std::shared_ptr<wystrel::FileControl> files;
};

}  // namespace quillane::testing
