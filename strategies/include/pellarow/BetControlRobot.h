#pragma once
// One entry of the betting-strategy table in the strategy INI file: section "Betting
// Strategies", key the strategy number ("07"), text "file name,description,flag\". The
// file name and description are kept scrambled with the host's file object; an entry
// found in plain text (flag false) is rewritten scrambled on first reading.
#include <cstdint>
#include <string>

namespace pellarow {

struct BettingStrategyTableEntry {
  std::string Description;
  std::string FileName;
  bool TextConverted = false;
  bool ReadInFromIni = false;
  bool HasBeenModified = false;
  bool StrategyIsPresent = false;
  int16_t InitialBetAmount = 0;
  int16_t theBetIsIn = 0;
};

class BetControlRobot {
 public:
  const std::string& Description() const { return entry_.Description; }
  void Description(const std::string& v) { entry_.Description = v; }
  const std::string& FileName() const { return entry_.FileName; }
  void FileName(const std::string& v) { entry_.FileName = v; }
  bool HasBeenModified() const { return entry_.HasBeenModified; }
  void HasBeenModified(bool v) { entry_.HasBeenModified = v; }
  // Reads the entry of the robot's strategy number (-1 to MaxBettingStrategies; others do
  // nothing). Answers False whatever happened. A flag that is no truth value raises 13; a
  // plain entry whose scrambled form would not read back raises 5. Either error leaves
  // the robot as it was.
  bool InputThisBettingStrategyEntry();
  bool IsPresent() const { return entry_.StrategyIsPresent; }
  void IsPresent(bool v) { entry_.StrategyIsPresent = v; }
  // Writes the entry, scrambled with the flag "1", for strategy numbers 1 to
  // MaxBettingStrategies (else False, nothing written). A scrambled name or description
  // that would not read back (a ",", "\", zero character or line break in it, a leading
  // blank, or an entry beyond the 127 characters a value holds) raises 5 and writes
  // nothing.
  bool OutPutThisBettingStrategyEntry();
  bool ReadInFromIni() const { return entry_.ReadInFromIni; }
  void ReadInFromIni(bool v) { entry_.ReadInFromIni = v; }
  int16_t theInitialBetAmount() const { return entry_.InitialBetAmount; }
  void theInitialBetAmount(int16_t v) { entry_.InitialBetAmount = v; }
  void YouAreGOForLaunch(int16_t YourStrategyID);

  int16_t StrategyID() const { return strategyID_; }
  void StrategyID(int16_t v) { strategyID_ = v; }
  const BettingStrategyTableEntry& Entry() const { return entry_; }

 private:
  BettingStrategyTableEntry entry_;
  int16_t strategyID_ = 0;
};

namespace detail {
// The entry text for already scrambled pieces; raises 5 when it would not read back.
std::string ComposeBettingEntry(const std::string& scrambledName, const std::string& scrambledDescription);
}  // namespace detail

}  // namespace pellarow
