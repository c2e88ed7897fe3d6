#pragma once
// One playing strategy's entry in the strategy INI file: its .STF file name, description,
// initial count, true-count factor, hole-card indicators and card count values.
#include <array>
#include <cstdint>
#include <string>

#include "pellarow/Enumerations.h"
#include "rt/array.h"

namespace pellarow {

struct PlayingStrategyTableEntry {
  std::string Description;
  std::string FileName;
  bool TextConverted = false;
  bool ReadInFromIni = false;
  bool CountsArePrecise = false;
  bool HasBeenModified = false;
  int16_t LowCardIndicator = 0;
  int16_t HighCardIndicator = 0;
  bool StrategyIsPresent = false;
  int16_t theInitialCountValue = 0;
  int16_t theTrueCountIsComputed = 0;
  std::array<int16_t, 14 * 4> CardValue{};  // [card 0..13][column 1..4], columns of a card together
};

class PlayControlRobot {
 public:
  bool AValidCountingStrategy() const { return aValidCountingStrategy_; }
  int16_t CardValue(int16_t ThisCard) const;
  void CardValue(int16_t ThisCard, int16_t v);
  int16_t CountingSuit() const { return countingSuit_; }
  void CountingSuit(int16_t v) { countingSuit_ = v; }
  const std::string& Description() const { return entry_.Description; }
  void Description(const std::string& v) { entry_.Description = v; }
  const std::string& FileName() const { return entry_.FileName; }
  void FileName(const std::string& v) { entry_.FileName = v; }
  int16_t FullTrueCount(int16_t theRunningCount, int16_t HalfDecksRemaining) const {
    return TrueCount(theRunningCount, HalfDecksRemaining);
  }
  // Copies every count value into (column 1..4, card 0..13) of the caller's array.
  void GiveMeTheCountValues(rt::Array<int16_t>& HisCountValue) const;
  bool HasBeenModified() const { return entry_.HasBeenModified; }
  void HasBeenModified(bool v) { entry_.HasBeenModified = v; }
  // Reads the entry of StrategyID; True when an entry text was found and read. A text cut
  // short raises 5 and a non-number 13, leaving the robot as it was.
  bool InputThisPlayingStrategyEntry();
  bool IsPresent() const { return entry_.StrategyIsPresent; }
  void IsPresent(bool v) { entry_.StrategyIsPresent = v; }
  // Composes the entry in the form it is read (names scrambled, flag 1) and writes it;
  // False when StrategyID is outside 1..MaxPlayingStrategies. An entry that would not read
  // back (scrambled "," or zero character, a name leaving the strategy folder, or an
  // entry beyond the 127 characters a value holds) raises 5 and writes nothing.
  bool OutPutThisPlayingStrategyEntry();
  bool ReadInFromIni() const { return entry_.ReadInFromIni; }
  void ReadInFromIni(bool v) { entry_.ReadInFromIni = v; }
  int16_t theHolecardPrediction(int16_t PredictionValue) const;
  int16_t theInitialCountValue() const { return entry_.theInitialCountValue; }
  void theInitialCountValue(int16_t v) { entry_.theInitialCountValue = v; }
  int16_t TrueCount(int16_t theRunningCount, int16_t HalfDecksRemaining) const;
  int16_t TrueCountIsComputed() const { return entry_.theTrueCountIsComputed; }
  void TrueCountIsComputed(int16_t v) { entry_.theTrueCountIsComputed = v; }
  bool WeAreUsingPreciseCounts() const { return entry_.CountsArePrecise; }
  bool YouHaveCountDataToGiveMe(const rt::Array<int16_t>& HisCountArray) const;
  void YouAreGOForLaunch(int16_t YourStrategyID);

  int16_t StrategyID() const { return strategyID_; }
  void StrategyID(int16_t v) { strategyID_ = v; }
  const PlayingStrategyTableEntry& Entry() const { return entry_; }
  PlayingStrategyTableEntry& Entry() { return entry_; }
  // The entry text as it would be written; raises 5 as the write does.
  std::string ComposeEntry() const;

 private:
  PlayingStrategyTableEntry entry_;
  int16_t strategyID_ = 0;
  int16_t countingSuit_ = 1;
  bool aValidCountingStrategy_ = false;
};

}  // namespace pellarow
