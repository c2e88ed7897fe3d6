#pragma once
// What the pick-list tests share: a fresh start folder with a Strategy.Ini written by the
// test, the installation's key in a settings file, names scrambled as a converter stores
// them, the lists placed on a host window, and their events recorded.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "forms/combobox.h"
#include "forms/hostwindow.h"
#include "formstest.h"
#include "rt/error.h"
#include "rt/msgbox.h"
#include "testsupport.h"
#include "rt/fields.h"
#include "wystrel/OpSettings.h"

namespace kelvadrin_test {

using forms::testing::Child;
using rt::testing::ErrorOf;

// Each character shifted up by the key, as a converted name is stored.
inline std::string Scramble(const std::string& text, int key) {
  std::string s;
  for (char c : text) s += static_cast<char>(static_cast<unsigned char>(c) + key);
  return s;
}

struct PickListFixture : ::testing::Test {
  // The disk-file library starts with its message file, which a test folder lacks: its box
  // is answered by the script.
  PickListFixture() { rt::InstallMessageBoxes(boxes); }

  // Writes Strategy.Ini: the playing and betting entries by number, and each section's
  // CurrentMaximum when given (a section with neither is left out).
  void WriteStrategyIni(const std::map<int, std::string>& playing, int maxPlaying,
                        const std::map<int, std::string>& betting = {}, int maxBetting = -1) {
    std::string text;
    auto section = [&text](const char* name, const std::map<int, std::string>& entries, int max) {
      if (entries.empty() && max < 0) return;
      text += std::string("[") + name + "]\n";
      for (const auto& [n, entry] : entries) {
        const std::string key = n < 0 ? "-0" + std::to_string(-n) : (n < 10 ? "0" : "") + std::to_string(n);
        text += key + "=" + entry + "\n";
      }
      if (max >= 0) text += "CurrentMaximum=" + std::to_string(max) + "\n";
    };
    section("Playing Strategies", playing, maxPlaying);
    section("Betting Strategies", betting, maxBetting);
    start.WriteFile("Strategy.Ini", text);
  }
  // The installation's settings file with this EncryptionKey.
  void WriteKey(int16_t key) {
    wystrel::OpSettings s;
    s.EncryptionKey = key;
    std::vector<uint8_t> bytes = rt::Encode(s);
    start.WriteFile("Settings.Bjf", std::string(bytes.begin(), bytes.end()));
  }

  template <class T>
  T& Place(const std::string& name = "List1") {
    T* c = host.template Place<T>(name, 0, 0);
    return *c;
  }
  template <class T>
  static forms::ComboBox& Box(T& list, const char* name = "StrategyListBox") {
    return Child<forms::ComboBox>(list, name);
  }
  template <class T>
  static std::vector<std::string> Rows(T& list, const char* name = "StrategyListBox") {
    std::vector<std::string> rows;
    forms::ComboBox& box = Box(list, name);
    for (int16_t i = 0; i < box.ListCount(); ++i) rows.push_back(box.List(i));
    return rows;
  }
  // Records every number the list reports.
  template <class T>
  std::vector<int>& Record(T& list) {
    QObject::connect(&list, &T::StrategySelectionChanged, [this](auto n) { reported.push_back(static_cast<int>(n)); });
    return reported;
  }

  rt::testing::TempStartFolder start;
  std::shared_ptr<rt::ScriptedMessageBoxService> boxes = std::make_shared<rt::ScriptedMessageBoxService>();
  forms::HostWindow host;
  std::vector<int> reported;
};

}  // namespace kelvadrin_test
