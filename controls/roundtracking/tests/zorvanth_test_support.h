#pragma once
// What the count-graph tests share: a fresh start folder with a Strategy.Ini written in
// the entries' own text format, the installation's key in a settings file, names
// scrambled as a converter stores them, and bunches of cards of given values. What the
// round-tracking tests share: round records made in one line.
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forms/hostwindow.h"
#include "rt/msgbox.h"
#include "rt/path.h"
#include "testsupport.h"
#include "ulvarine/aBunchOfCards.h"
#include "rt/fields.h"
#include "wystrel/OpSettings.h"
#include "zorvanth/MelvoInfo.h"

namespace zorvanth_test {

using rt::testing::ErrorOf;

// Each character shifted up by the key, as a converted name is stored.
inline std::string Scramble(const std::string& text, int key) {
  std::string s;
  for (char c : text) s += static_cast<char>(static_cast<unsigned char>(c) + key);
  return s;
}

// An entry of a present strategy: its fields after the second comma, then the card values.
inline std::string Entry(const std::string& file, const std::string& description, const std::string& fields) {
  return file + "," + description + "," + fields;
}

// Hi-Lo: -1 for the ace, +1 for 2..6, 0 for 7..9, -1 for the tens.
inline const char* kHiLoFields = "False True 0 0 2 10 -1 1 1 1 1 1 0 0 0 -1 -1 -1 -1";

// A file written into rt's current folder (a test's fresh start folder).
inline void WriteFileHere(const std::string& name, const std::string& text) {
  std::ofstream(rt::CurDir() / name, std::ios::binary) << text;
}

// Strategy.Ini with these playing-strategy entries.
inline void WriteStrategyIni(const std::map<int, std::string>& playing) {
  std::string text = "[Playing Strategies]\n";
  for (const auto& [n, entry] : playing) text += std::to_string(n) + "=" + entry + "\n";
  WriteFileHere("Strategy.Ini", text);
}

// Every strategy 11..37 present under the description "S<n>" with Hi-Lo values; 16 is
// "Point Count".
inline void WriteAllStrategies() {
  std::map<int, std::string> playing;
  for (int n = 11; n <= 37; ++n)
    playing[n] =
        Entry("s" + std::to_string(n) + ".stf", n == 16 ? "Point Count" : "S" + std::to_string(n), kHiLoFields);
  WriteStrategyIni(playing);
}

// The installation's settings file with this EncryptionKey.
inline void WriteKey(int16_t key) {
  wystrel::OpSettings s;
  s.EncryptionKey = key;
  std::vector<uint8_t> bytes = rt::Encode(s);
  WriteFileHere("Settings.Bjf", std::string(bytes.begin(), bytes.end()));
}

struct CountFixture : ::testing::Test {
  // The disk-file library starts with its message file, which a test folder lacks: its box
  // is answered by the script.
  CountFixture() { rt::InstallMessageBoxes(boxes); }

  rt::testing::TempStartFolder start;
  std::shared_ptr<rt::ScriptedMessageBoxService> boxes = std::make_shared<rt::ScriptedMessageBoxService>();
  forms::HostWindow host;
};

// A bunch of cards of these blackjack values, the first on top.
inline std::shared_ptr<ulvarine::aBunchOfCards> Cards(const std::vector<int16_t>& values) {
  auto bunch = std::make_shared<ulvarine::BunchOfCards>();
  for (int16_t v : values) {
    auto card = std::make_shared<ulvarine::playCard>();
    card->ActualValue(v);
    bunch->HereIsACard(card);
  }
  return bunch;
}

// A round with this upcard and dealer total, the break flag, and outcomes for seats 1, 2, ...
inline std::shared_ptr<zorvanth::aMelvoInfoEntry> Round(
    int upcard, int dealerTotal, bool breakFlag = false,
    std::initializer_list<zorvanth::MelvoHandOutcomePossibilities> seats = {}) {
  auto e = std::make_shared<zorvanth::aMelvoInfoEntry>();
  e->DealerUpcardValue(static_cast<zorvanth::UpcardDefinitionPossibilities>(upcard));
  e->DealerEndTotal(static_cast<zorvanth::MelvoEndingTotal>(dealerTotal));
  e->DealerBreakStatus(breakFlag);
  int16_t seat = 1;
  for (auto o : seats) e->PlayerHandOutcomePossibilities(seat++, o);
  return e;
}

// A round in which the listed seats (numbers) had these outcomes.
inline std::shared_ptr<zorvanth::aMelvoInfoEntry> SeatRound(
    int upcard, int dealerTotal,
    std::initializer_list<std::pair<int16_t, zorvanth::MelvoHandOutcomePossibilities>> seats) {
  auto e = Round(upcard, dealerTotal);
  for (auto [seat, o] : seats) e->PlayerHandOutcomePossibilities(seat, o);
  return e;
}

}  // namespace zorvanth_test
