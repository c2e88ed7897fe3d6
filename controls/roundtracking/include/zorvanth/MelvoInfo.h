#pragma once
// One round of play as the round-evaluation controls see it (aMelvoInfoEntry), and the
// rounds handed in since a reset with their evaluation (aBunchOfMelvoInfoEntries). A
// round list holds entry objects and flat round records side by side: the entries come
// from HereIsAMelvoEntry, the records from the operations that move rounds between lists.
#include <cstdint>
#include <memory>
#include <variant>

#include "rt/collection.h"

namespace zorvanth {

enum class UpcardDefinitionPossibilities : int32_t {
  UpcardIsanAce = 1, UpcardIsaTwo = 2, UpcardIsaThree = 3, UpcardIsaFour = 4, UpcardIsaFive = 5, UpcardIsaSix = 6,
  UpcardIsaSeven = 7, UpcardIsanEight = 8, UpcardIsaNine = 9, UpcardIsaTen = 10,
};

enum class MelvoEndingTotal : int32_t {
  anEndingTotalOf0 = 0,
  anEndingTotalOf1 = 1,
  anEndingTotalOf2 = 2,
  anEndingTotalOf3 = 3,
  anEndingTotalOf4 = 4,
  anEndingTotalOf5 = 5,
  anEndingTotalOf6 = 6,
  anEndingTotalOf7 = 7,
  anEndingTotalOf8 = 8,
  anEndingTotalOf9 = 9,
  anEndingTotalOf10 = 10,
  anEndingTotalOf11 = 11,
  anEndingTotalOf12 = 12,
  anEndingTotalOf13 = 13,
  anEndingTotalOf14 = 14,
  anEndingTotalOf15 = 15,
  anEndingTotalOf16 = 16,
  anEndingTotalOf17 = 17,
  anEndingTotalOf18 = 18,
  anEndingTotalOf19 = 19,
  anEndingTotalOf20 = 20,
  anEndingTotalOf21 = 21,
  anEndingTotalOf22 = 22,
  anEndingTotalOf23 = 23,
  anEndingTotalOf24 = 24,
  anEndingTotalOf25 = 25,
  anEndingTotalOf26 = 26,
};

enum class MelvoHandOutcomePossibilities : int32_t {
  PlayerHandPushes = 10, PlayerHasBlackjack = 11, PlayerHandWon = 12, PlayerHandWonByBreak = 13, PlayerHandLost = 14,
  PlayerHandLostByBreak = 15, DealerHasBlackjack = 121, DealerHandLost = 124, DealerHandLostByBreak = 125,
};

// Declared for callers; the high-upcard rule is fixed at an ace or a ten.
enum class HighUpcardDefinitionPossibilities : int32_t {
  Upcard10Definition = 4, Upcard10ADefinition = 5, Upcard910ADefinition = 6, Upcard8910ADefinition = 7,
  Upcard78910ADefinition = 8,
};

// A won hand (12, 13) counts +1, a lost hand (14, 15) -1, every other outcome 0.
int16_t WinLoseWeight(MelvoHandOutcomePossibilities outcome);

struct MelvoPlayerBlock {
  MelvoEndingTotal EndingTotal{};
  MelvoHandOutcomePossibilities HandOutcome{};
  bool operator==(const MelvoPlayerBlock&) const = default;
};

// The flat form of one round; Player is indexed 1 to 10 (element 0 unused).
struct MelvoInformationBlock {
  int16_t DealerBreakStatus = 0;  // -1 true, 0 false
  MelvoEndingTotal DealerEndTotal{};
  UpcardDefinitionPossibilities DealerUpcardValue{};
  MelvoPlayerBlock Player[11]{};
  bool operator==(const MelvoInformationBlock&) const = default;
};

// The evaluation of a round list. The percentages are plain fractions (0..1).
struct MelvoDisplayData {
  float HighUpcardPct = 0;
  float DealerBreakPct = 0;
  float BreakTotal = 0;
  float EndingTotal = 0;
  int16_t PlayerWinLossNet = 0;
  bool operator==(const MelvoDisplayData&) const = default;
};

inline constexpr int16_t kMelvoSeats = 10;

class aMelvoInfoEntry {
 public:
  bool DealerBreakStatus() const { return dealerBreak_; }
  void DealerBreakStatus(bool v) { dealerBreak_ = v; }
  MelvoEndingTotal DealerEndTotal() const { return dealerEnd_; }
  void DealerEndTotal(MelvoEndingTotal v) { dealerEnd_ = v; }
  // 1 for an ace or a ten up, else 0.
  int16_t DealerUpcardIsHigh() const;
  UpcardDefinitionPossibilities DealerUpcardValue() const { return upcard_; }
  void DealerUpcardValue(UpcardDefinitionPossibilities v) { upcard_ = v; }
  // Seats 1 to 10; any other seat raises 9. Values are kept as given.
  MelvoEndingTotal PlayerEndingTotal(int16_t WhichPlayer) const;
  void PlayerEndingTotal(int16_t WhichPlayer, MelvoEndingTotal v);
  MelvoHandOutcomePossibilities PlayerHandOutcomePossibilities(int16_t WhichPlayer) const;
  void PlayerHandOutcomePossibilities(int16_t WhichPlayer, MelvoHandOutcomePossibilities v);

 private:
  static size_t Seat(int16_t WhichPlayer);

  bool dealerBreak_ = false;
  MelvoEndingTotal dealerEnd_{};
  UpcardDefinitionPossibilities upcard_{};
  MelvoEndingTotal endTotals_[kMelvoSeats]{};
  MelvoHandOutcomePossibilities outcomes_[kMelvoSeats]{};
};

// An element of a round list: an entry object (shared with whoever handed it in) or a
// round record.
using MelvoElement = std::variant<std::shared_ptr<aMelvoInfoEntry>, MelvoInformationBlock>;
using MelvoEntryList = rt::Collection<MelvoElement>;

class aBunchOfMelvoInfoEntries {
 public:
  aBunchOfMelvoInfoEntries();

  // Takes the given bunch's rounds one at a time from its top and appends each, as a
  // record, at this bunch's end until the given bunch is empty. A bunch handed itself
  // stays as it is (it would never empty).
  void AppendThisBunchOfMelvoEntriesToOurMelvoData(aBunchOfMelvoInfoEntries& ThisBunchOfEntries);
  // A new bunch whose list shares this one's elements.
  std::shared_ptr<aBunchOfMelvoInfoEntries> AssumeTheseMelvoEntries() const;
  // Takes the list as the held list; no list raises 13.
  void AssumeTheseMelvoEntries(const std::shared_ptr<MelvoEntryList>& TheseMelvoEntries);
  // Evaluates every round of the list (each must be an entry object: 13 for a record; 6
  // past 16-bit counts).
  MelvoDisplayData ComputeTheDisplayData() const;
  // A new bunch with every element in order; this one is left with a new empty list.
  std::shared_ptr<aBunchOfMelvoInfoEntries> GiveMeYourBunchMelvoEntries();
  MelvoDisplayData GiveMeYourDisplayData() const { return ComputeTheDisplayData(); }
  // The held list itself; this bunch starts a new empty one.
  std::shared_ptr<MelvoEntryList> GiveMeYourMelvoEntryCollection();
  void HereAreSomeMelvoEntries(aBunchOfMelvoInfoEntries& TheseMelvoEntries) {
    AppendThisBunchOfMelvoEntriesToOurMelvoData(TheseMelvoEntries);
  }
  void HereIsAMelvoEntry(const std::shared_ptr<aMelvoInfoEntry>& thisMelvoEntry);
  void HereIsAPlayerEntry(const MelvoPlayerBlock& thisMelvoEntry) { playerBlock_ = thisMelvoEntry; }
  // The element at a 1-based position read as a record: 5 outside 1..count, 13 for an
  // entry object.
  MelvoInformationBlock Item(int32_t MelvoEntryIndex) const;
  // No file holds rounds: these read and write nothing.
  void LoadYourSelf() {}
  void SaveYourSelf() const;
  // For-each over the elements.
  MelvoEntryList::const_iterator begin() const { return list_->begin(); }
  MelvoEntryList::const_iterator end() const { return list_->end(); }
  // Kept and handed back; every evaluation covers all rounds.
  int16_t NumberOfRoundsToEvaluate() const { return roundsToEvaluate_; }
  void NumberOfRoundsToEvaluate(int16_t v) { roundsToEvaluate_ = v; }
  int32_t NumberOfMelvoEntries() const { return list_->Count(); }
  // 5 outside 1..count.
  void Remove(int32_t MelvoEntryToRemove);
  void ResetYourSelf();
  // The last element read as a record and removed (5 when empty, 13 for an entry object,
  // the list unchanged).
  MelvoInformationBlock SnatchTheTopEntry();
  std::shared_ptr<aBunchOfMelvoInfoEntries> TakeMelvoEntriesOffTheTop(int16_t ThisManyMelvoEntries);
  bool ThereAreAtLeastMelvoEntriesLeft(int16_t ThisNumberOfMelvoEntries) const {
    return list_->Count() >= ThisNumberOfMelvoEntries;
  }
  bool ThereAreMelvoEntriesLeft() const { return list_->Count() >= 1; }
  // The current information record, which nothing sets: all zero.
  MelvoInformationBlock MelvoEntryInfo() const { return info_; }
  // No element is a number: 13.
  int16_t MelvoEntrySelection(int32_t WhichMelvoEntry) const;

  // The current player block (read by nothing else).
  const MelvoPlayerBlock& PlayerBlock() const { return playerBlock_; }

 private:
  std::shared_ptr<MelvoEntryList> list_;
  int16_t roundsToEvaluate_ = 10;
  MelvoPlayerBlock playerBlock_;
  MelvoInformationBlock info_;
};

}  // namespace zorvanth
