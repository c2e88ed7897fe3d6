/*
 * Holds per-round dealer and player results and reduces a list of them to display values.
 * aMelvoInfoEntry stores one round: the dealer end total and upcard, plus one outcome per seat,
 * read and written by 1-based seat number. aBunchOfMelvoInfoEntries wraps a shared list whose
 * elements are either records or shared entry pointers. List positions are 1-based and the "top"
 * is the last position. The moving methods pop from the top, so entries pass between bunches in
 * reverse order, and the hand-over methods leave the giver with a fresh empty list.
 */
#include "zorvanth/MelvoInfo.h"

#include "rt/arith.h"
#include "rt/error.h"

namespace zorvanth {

namespace {

// An element read as a record; an entry object cannot be (13).
const MelvoInformationBlock& AsRecord(const MelvoElement& e) {
  const auto* record = std::get_if<MelvoInformationBlock>(&e);
  if (!record) rt::Raise(rt::err::TypeMismatch);
  return *record;
}

// Positions run from 1 to Count; on an empty list every position, including 0, raises InvalidCall.
void CheckPosition(const MelvoEntryList& list, int32_t position) {
  if (position < 1 || position > list.Count()) rt::Raise(rt::err::InvalidCall);
}

}  // namespace

// Scores one seat: +1 for a win of either kind, -1 for a loss of either kind, 0 for anything else.
int16_t WinLoseWeight(MelvoHandOutcomePossibilities outcome) {
  switch (outcome) {
    case MelvoHandOutcomePossibilities::PlayerHandWon:
    case MelvoHandOutcomePossibilities::PlayerHandWonByBreak: return 1;
    case MelvoHandOutcomePossibilities::PlayerHandLost:
    case MelvoHandOutcomePossibilities::PlayerHandLostByBreak: return -1;
    default: return 0;
  }
}

// ---------------------------------------------------------------- aMelvoInfoEntry

int16_t aMelvoInfoEntry::DealerUpcardIsHigh() const {
  return upcard_ == UpcardDefinitionPossibilities::UpcardIsanAce || upcard_ == UpcardDefinitionPossibilities::UpcardIsaTen
             ? 1
             : 0;
}

// Maps seat 1..kMelvoSeats to array index 0..kMelvoSeats-1; any other seat raises
// SubscriptOutOfRange before an array is touched.
size_t aMelvoInfoEntry::Seat(int16_t WhichPlayer) {
  if (WhichPlayer < 1 || WhichPlayer > kMelvoSeats) rt::Raise(rt::err::SubscriptOutOfRange);
  return static_cast<size_t>(WhichPlayer - 1);
}

MelvoEndingTotal aMelvoInfoEntry::PlayerEndingTotal(int16_t WhichPlayer) const { return endTotals_[Seat(WhichPlayer)]; }
void aMelvoInfoEntry::PlayerEndingTotal(int16_t WhichPlayer, MelvoEndingTotal v) { endTotals_[Seat(WhichPlayer)] = v; }

MelvoHandOutcomePossibilities aMelvoInfoEntry::PlayerHandOutcomePossibilities(int16_t WhichPlayer) const {
  return outcomes_[Seat(WhichPlayer)];
}
void aMelvoInfoEntry::PlayerHandOutcomePossibilities(int16_t WhichPlayer, MelvoHandOutcomePossibilities v) {
  outcomes_[Seat(WhichPlayer)] = v;
}

// ---------------------------------------------------------------- aBunchOfMelvoInfoEntries

aBunchOfMelvoInfoEntries::aBunchOfMelvoInfoEntries() : list_(std::make_shared<MelvoEntryList>()) {}

void aBunchOfMelvoInfoEntries::AppendThisBunchOfMelvoEntriesToOurMelvoData(aBunchOfMelvoInfoEntries& ThisBunchOfEntries) {
  // Refusing the same bunch or a shared list matters: popping the top and adding it back to the
  // same list keeps Count unchanged, so the loop would never end.
  if (&ThisBunchOfEntries == this || ThisBunchOfEntries.list_ == list_) return;
  while (ThisBunchOfEntries.ThereAreMelvoEntriesLeft()) list_->Add(ThisBunchOfEntries.SnatchTheTopEntry());
}

// Copies each element into a new bunch with its own list; entry pointers in the copy still point
// at the same entries.
std::shared_ptr<aBunchOfMelvoInfoEntries> aBunchOfMelvoInfoEntries::AssumeTheseMelvoEntries() const {
  auto bunch = std::make_shared<aBunchOfMelvoInfoEntries>();
  for (const MelvoElement& e : *list_) bunch->list_->Add(e);
  return bunch;
}

void aBunchOfMelvoInfoEntries::AssumeTheseMelvoEntries(const std::shared_ptr<MelvoEntryList>& TheseMelvoEntries) {
  if (!TheseMelvoEntries) rt::Raise(rt::err::TypeMismatch);
  list_ = TheseMelvoEntries;
}

// Each element must be an entry pointer: a record raises TypeMismatch, and a null pointer is
// stopped by rt::Need. Example: end totals 18, 20, 23 and 25 give EndingTotal 38/2 = 19,
// DealerBreakPct 2/4 = 0.5 and BreakTotal 48.
MelvoDisplayData aBunchOfMelvoInfoEntries::ComputeTheDisplayData() const {
  MelvoDisplayData d;
  const int16_t n = rt::CheckInt16(list_->Count());
  float high = 0, breakFlags = 0, breakSum = 0, endSum = 0;
  int16_t net = 0, nonBreakRounds = 0, breakRounds = 0;
  for (const MelvoElement& e : *list_) {
    const auto* entry = std::get_if<std::shared_ptr<aMelvoInfoEntry>>(&e);
    if (!entry) rt::Raise(rt::err::TypeMismatch);
    const aMelvoInfoEntry& round = rt::Need(*entry);
    const auto total = static_cast<int32_t>(round.DealerEndTotal());
    if (total <= 21) {
      nonBreakRounds = rt::Add16(nonBreakRounds, 1);
      endSum += static_cast<float>(total);
    } else {
      breakSum += static_cast<float>(total);
      breakRounds = rt::Add16(breakRounds, 1);
    }
    breakFlags += round.DealerBreakStatus() ? -1.0f : 0.0f;
    high += static_cast<float>(round.DealerUpcardIsHigh());
    int16_t seatNet = 0;
    for (int16_t seat = 1; seat <= kMelvoSeats; ++seat)
      seatNet = rt::Add16(seatNet, WinLoseWeight(round.PlayerHandOutcomePossibilities(seat)));
    // A round adds 1 to net when its seats won more than they lost and subtracts 1 when they lost
    // more; a tie adds nothing. For example, seats +1, +1, -1 count as one won round.
    if (seatNet > 0) net = rt::Add16(net, 1);
    else if (seatNet < 0) net = rt::Sub16(net, 1);
  }
  // The guard on endSum also keeps the division away from zero, since endSum only becomes positive
  // after at least one round at or under 21.
  d.EndingTotal = endSum > 0 ? endSum / static_cast<float>(nonBreakRounds) : 0.0f;
  d.HighUpcardPct = high > 0 ? high / static_cast<float>(n) : 0.0f;
  // With no total above 21, the break field falls back to breakFlags, which is minus the number of
  // rounds whose break status is set.
  d.DealerBreakPct = breakRounds != 0 ? static_cast<float>(breakRounds) / static_cast<float>(n) : breakFlags;
  d.BreakTotal = breakSum;
  d.PlayerWinLossNet = net;
  return d;
}

std::shared_ptr<aBunchOfMelvoInfoEntries> aBunchOfMelvoInfoEntries::GiveMeYourBunchMelvoEntries() {
  auto bunch = std::make_shared<aBunchOfMelvoInfoEntries>();
  bunch->list_ = list_;
  // The caller gets the current list itself; this bunch starts over with an empty one.
  list_ = std::make_shared<MelvoEntryList>();
  return bunch;
}

std::shared_ptr<MelvoEntryList> aBunchOfMelvoInfoEntries::GiveMeYourMelvoEntryCollection() {
  auto held = list_;
  list_ = std::make_shared<MelvoEntryList>();
  return held;
}

void aBunchOfMelvoInfoEntries::HereIsAMelvoEntry(const std::shared_ptr<aMelvoInfoEntry>& thisMelvoEntry) {
  list_->Add(thisMelvoEntry);
}

MelvoInformationBlock aBunchOfMelvoInfoEntries::Item(int32_t MelvoEntryIndex) const {
  CheckPosition(*list_, MelvoEntryIndex);
  return AsRecord(list_->Item(MelvoEntryIndex));
}

void aBunchOfMelvoInfoEntries::Remove(int32_t MelvoEntryToRemove) {
  CheckPosition(*list_, MelvoEntryToRemove);
  list_->Remove(MelvoEntryToRemove);
}

void aBunchOfMelvoInfoEntries::SaveYourSelf() const {}

void aBunchOfMelvoInfoEntries::ResetYourSelf() {
  // Entries are removed from the list object itself before it is replaced, so any other holder of
  // that list sees it emptied.
  for (int32_t i = list_->Count(); i >= 1; --i) list_->Remove(i);
  list_ = std::make_shared<MelvoEntryList>();
}

// Reads the last element as a record, then removes it. An empty list raises InvalidCall, and an
// entry pointer raises TypeMismatch.
MelvoInformationBlock aBunchOfMelvoInfoEntries::SnatchTheTopEntry() {
  const int32_t top = list_->Count();
  CheckPosition(*list_, top);
  MelvoInformationBlock record = AsRecord(list_->Item(top));
  list_->Remove(top);
  return record;
}

std::shared_ptr<aBunchOfMelvoInfoEntries> aBunchOfMelvoInfoEntries::TakeMelvoEntriesOffTheTop(
    int16_t ThisManyMelvoEntries) {
  auto bunch = std::make_shared<aBunchOfMelvoInfoEntries>();
  // Stops early once the list is empty, so asking for more than are left returns all of them, last
  // first; a count of zero or less returns an empty bunch.
  for (int16_t i = 1; i <= ThisManyMelvoEntries && ThereAreMelvoEntriesLeft(); ++i)
    bunch->list_->Add(SnatchTheTopEntry());
  return bunch;
}

// Always raises TypeMismatch, whatever the position.
int16_t aBunchOfMelvoInfoEntries::MelvoEntrySelection(int32_t) const { rt::Raise(rt::err::TypeMismatch); }

}  // namespace zorvanth
