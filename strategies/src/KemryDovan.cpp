/*
 * Implements a card-count strategy whose settings live in one process-wide KemryDovanShared
 * record, filled from the main INI file's Evaluation section or from a strategy data file. Each
 * object adds three buffers: playing, straddle and betting. The sums and resets walk the index
 * ranges the current depths give, but the buffers take those ranges only when AdjustYourBuffers,
 * SetKemryDovanDefaults or LoadYourStrategyData rebuilds them. Straddle sums compared with the
 * settings drive the dealer-hand tests, and the progression fields drive the bet. BoundedBuffer,
 * StraddleBuffer and RingBuffer are the ranged arrays these buffers are built on.
 */
#include "pellarow/KemryDovan.h"

#include "pellarow/DLLGoodies.h"
#include "rt/arith.h"
#include "rt/channel.h"
#include "rt/error.h"
#include "rt/format.h"
#include "rt/record.h"
#include "library.h"

namespace pellarow {

namespace {

constexpr const char* kSection = "Evaluation";

// Returns the settings record shared by every caller in the process, not a per-object copy.
KemryDovanSettings& Settings() { return TheKemryDovanShared().Settings; }

// The main INI file as the host handed it to the library; empty without a file system.
std::string MainIniFile() {
  // The name is empty when the host has given no file control, and callers then leave every value
  // at 0.
  const auto& fc = detail::Lib().HostFileControl;
  return fc ? fc->OrvaneIni() : std::string();
}

// The depth + 1, back to 1 past the limit; the depth - 1, to the limit below 1.
void BumpDepth(int16_t& depth, int16_t limit) {
  // Wraps upward: with limit 5, depth 5 becomes 6, past the limit, so it restarts at 1.
  const int16_t v = rt::Add16(depth, 1);
  depth = v > limit ? int16_t{1} : v;
}
// Wraps downward: depth 1 becomes 0, below 1, so it goes to the limit, e.g. 5.
void DecrementDepth(int16_t& depth, int16_t limit) {
  const int16_t v = rt::Sub16(depth, 1);
  depth = v < 1 ? limit : v;
}

}  // namespace

KemryDovanShared& TheKemryDovanShared() { return detail::State().kemryDovan; }

// ---- The settings record -------------------------------------------------------------

// ---- Reading the INI section ---------------------------------------------------------

void ParseCardValues(const std::string& text, std::array<int16_t, 14>& values) {
  // Fills values[1..13] from blank-separated numbers and never writes values[0]. Cells 1..12 each
  // take the text up to the next blank, and cell 13 takes everything left.
  size_t p = 0;
  for (size_t k = 1; k <= 13; ++k) {
    if (k == 13) {
      // std::min keeps substr from starting past the end of the text.
      values[k] = rt::CInt(rt::Val(std::string_view(text).substr(std::min(p, text.size()))));
      break;
    }
    const size_t blank = text.find(' ', p);
    // With no blank left, that cell keeps its old value and the scan restarts at the text's start.
    // For "1 2 3", cell 3 is skipped and cell 4 reads "1" again.
    if (blank == std::string::npos) {
      p = 0;
      continue;
    }
    values[k] = rt::CInt(rt::Val(std::string_view(text).substr(p, blank - p)));
    p = blank + 1;
  }
}

// Both tables start at zero and stay so without a main INI file. TablesLoaded is set in either
// case, so it marks that loading ran, not that values were found.
void KemryDovanINI::LoadYourCountData() {
  KemryDovanShared& s = TheKemryDovanShared();
  std::array<int16_t, 14> evaluation{}, insurance{};
  const std::string file = MainIniFile();
  if (!file.empty()) {
    std::string buffer;
    int16_t n = quillane::detail::ReadProfileString(kSection, "EvaluationValues", buffer, file);
    // Only the first n characters, the count ReadProfileString returns, are parsed.
    ParseCardValues(buffer.substr(0, static_cast<size_t>(n)), evaluation);
    n = quillane::detail::ReadProfileString(kSection, "InsuranceValues", buffer, file);
    ParseCardValues(buffer.substr(0, static_cast<size_t>(n)), insurance);
  }
  // Assigned after both reads, so the shared tables change only once parsing is done.
  s.EvaluationValues = evaluation;
  s.InsuranceValues = insurance;
  s.TablesLoaded = true;
}

void KemryDovanINI::LoadYourIniValues() {
  KemryDovanShared& s = TheKemryDovanShared();
  KemryDovanSettings& k = s.Settings;
  const std::string file = MainIniFile();
  ini_.theINIFileNameIs(file);
  // With no main INI file every key reads 0, though the INI helper is still given the empty name.
  const auto value = [&](const char* key) -> int16_t { return file.empty() ? 0 : ini_.IniFileValue(kSection, key); };
  // WhichTable is read from the key named Otherwise, not from a key of its own name.
  k.WhichTable = value("Otherwise");
  k.PointToInsure = value("InsureAT");
  k.StiffHand = value("StiffHand");
  k.StrongHand = value("StrongHand");
  k.DealerMakes = value("DealerMakes");
  k.DealerBreaks = value("DealerBreaks");
  // The advantage limits go to the shared record itself, outside Settings, where DetermineKemryBet
  // reads them.
  s.AdvantageHiLimit = value("AdvantageHiLimit");
  s.AdvantageLoLimit = value("AdvantageLoLimit");
  k.BettingBufferLimit = value("BettingBufferLimit");
  k.PlayingBufferLimit = value("PlayingBufferLimit");
  k.StraddleBufferLimit = value("StraddleBufferLimit");
  k.StraddleBufferDepth = value("StraddleBufferDepth");
  k.ComputeLastCardPoints = !file.empty() && ini_.IniFileSetting(kSection, "ComputeLastCardPoints", "Yes");
}

// ---- Buffers -------------------------------------------------------------------------

void BoundedBuffer::RaiseSubscript() { rt::Raise(rt::err::SubscriptOutOfRange); }

// Raises when lower > upper; otherwise it zero-fills upper - lower + 1 cells. For example,
// Make(-2, 2) gives five cells, indexes -2..2.
void BoundedBuffer::Make(int32_t lower, int32_t upper) {
  if (lower > upper) RaiseSubscript();
  data_.assign(static_cast<size_t>(upper - lower + 1), 0);
  lower_ = lower;
  upper_ = upper;
  count_ = static_cast<uint32_t>(data_.size());
}

void StraddleBuffer::RaiseSubscript() { rt::Raise(rt::err::SubscriptOutOfRange); }

// Splits -depth..depth into a left part of depth cells and a right part of depth + 1 cells that
// includes cell 0. A negative depth raises, and each Make discards the old contents and resets
// head_.
void StraddleBuffer::Make(int32_t depth) {
  if (depth < 0) RaiseSubscript();
  left_.assign(static_cast<size_t>(depth), 0);
  right_.assign(static_cast<size_t>(depth) + 1, 0);
  depth_ = depth;
  head_ = 0;
  ringDepth_ = depth >= 1 ? depth : INT32_MIN;
}

// Shifts toward the oldest end. With depth 3, cell -3 takes -2's value and -2 takes -1's, then -1
// takes v, so the value at -3 drops out.
void StraddleBuffer::PushLeftSlowly(int16_t v, int32_t depth) {
  // Element by element, as far as the depth in force asks.
  for (int32_t i = -depth; i <= -2; ++i) {
    const int16_t next = (*this)(i + 1);
    (*this)(i) = next;
  }
  (*this)(-1) = v;
}

// Cells 1..Bsize hold items and cell 0 holds the current position, so Bsize 100 makes 101 cells.
void RingBuffer::AllocateBuffer(int16_t Bsize) {
  buffer_.Make(0, Bsize);
  size_ = Bsize;
}

// Advances the position in cell 0, then writes there. After inserting 7 and 9, cell 0 is 2, cell 1
// is 7 and cell 2 is 9.
void RingBuffer::InsertIntoBuffer(int16_t WhatToInsert) {
  int16_t& at = buffer_(0);
  at = rt::Add16(at, 1);
  buffer_(at) = WhatToInsert;
}

// Reads at the position before stepping it back, so items come out last in, first out. After the
// inserts above this returns 9 and leaves cell 0 at 1.
int16_t RingBuffer::ExtractFromBuffer() {
  int16_t& at = buffer_(0);
  const int16_t v = buffer_(at);
  at = rt::Sub16(at, 1);
  return v;
}

// Advances before reading, as InsertIntoBuffer does, so it walks forward over stored items.
int16_t RingBuffer::getNextItem() {
  int16_t& at = buffer_(0);
  at = rt::Add16(at, 1);
  return buffer_(at);
}

void RingBuffer::ClearRingBuffer() { buffer_.Zero(); }

// ---- The count method ----------------------------------------------------------------

KemryDovanObject::KemryDovanObject()
    : ini_(std::make_shared<KemryDovanINI>()), ring_(std::make_shared<RingBuffer>()), shared_(&TheKemryDovanShared()) {
  // Every construction reloads the INI values into the shared settings, overwriting what earlier
  // setter calls stored there.
  ini_->LoadYourIniValues();
  ring_->AllocateBuffer(100);
}

void KemryDovanObject::AddToBettingBuffer(int16_t ThisCardCount) {
  PutBetting(ThisCardCount, shared_->Settings.BettingBufferDepth);
}

void KemryDovanObject::AddToPlayingBuffer(int16_t ThisCardCount) {
  const KemryDovanSettings& k = shared_->Settings;
  PutPlaying(ThisCardCount, k.PlayingBufferDepth, k.StraddleBufferDepth);
}

// Sets the insurance count outright, then feeds the same card count into the betting and playing
// buffers. It uses the depths the caller gives, not those in the settings.
void KemryDovanObject::AddToBuffersStepByStep(int16_t insurance, int16_t v, int16_t bettingDepth,
                                              int16_t playingDepth, int16_t straddleDepth) {
  InsuranceCount_.Value(insurance);
  PutBetting(v, bettingDepth);
  PutPlaying(v, playingDepth, straddleDepth);
}

void KemryDovanObject::RaiseSubscript() { rt::Raise(rt::err::SubscriptOutOfRange); }

// Types 1, 3 and 5 rebuild the playing buffer, 2, 3 and 5 the straddle buffer, and 4 and 5 the
// betting buffer. Any other value changes nothing, and every rebuilt buffer is zeroed.
void KemryDovanObject::AdjustYourBuffers(int16_t AdjustmentType) {
  const KemryDovanSettings& k = Settings();
  const bool playing = AdjustmentType == 1 || AdjustmentType == 3 || AdjustmentType == 5;
  const bool straddle = AdjustmentType == 2 || AdjustmentType == 3 || AdjustmentType == 5;
  const bool betting = AdjustmentType == 4 || AdjustmentType == 5;
  // Playing spans -depth..depth and betting -1..depth, so depth 2 gives five cells and four cells.
  if (playing) playing_.Make(-int32_t{k.PlayingBufferDepth}, k.PlayingBufferDepth);
  if (straddle) straddle_.Make(k.StraddleBufferDepth);
  if (betting) betting_.Make(-1, k.BettingBufferDepth);
}

// Each getter and setter passes straight through to one field of the record Settings() returns,
// unchecked. Changing a depth here does not resize any buffer.
int16_t KemryDovanObject::BettingBufferDepth() const { return Settings().BettingBufferDepth; }
void KemryDovanObject::BettingBufferDepth(int16_t v) { Settings().BettingBufferDepth = v; }
int16_t KemryDovanObject::BettingBufferLimit() const { return Settings().BettingBufferLimit; }
void KemryDovanObject::BettingBufferLimit(int16_t v) { Settings().BettingBufferLimit = v; }
int16_t KemryDovanObject::CountReversal() const { return Settings().CountReversal; }
void KemryDovanObject::CountReversal(int16_t v) { Settings().CountReversal = v; }
int16_t KemryDovanObject::PlayingBufferDepth() const { return Settings().PlayingBufferDepth; }
void KemryDovanObject::PlayingBufferDepth(int16_t v) { Settings().PlayingBufferDepth = v; }
int16_t KemryDovanObject::PlayingBufferLimit() const { return Settings().PlayingBufferLimit; }
void KemryDovanObject::PlayingBufferLimit(int16_t v) { Settings().PlayingBufferLimit = v; }
int16_t KemryDovanObject::PointToInsure() const { return Settings().PointToInsure; }
void KemryDovanObject::PointToInsure(int16_t v) { Settings().PointToInsure = v; }
KemryDovanbetPossibilities KemryDovanObject::ProgressionType() const {
  return static_cast<KemryDovanbetPossibilities>(Settings().ProgressionType);
}
void KemryDovanObject::ProgressionType(KemryDovanbetPossibilities v) {
  Settings().ProgressionType = static_cast<int16_t>(v);
}
int16_t KemryDovanObject::ProgressionUnits() const { return Settings().ProgressionUnits; }
void KemryDovanObject::ProgressionUnits(int16_t v) { Settings().ProgressionUnits = v; }
int16_t KemryDovanObject::StraddleBufferDepth() const { return Settings().StraddleBufferDepth; }
void KemryDovanObject::StraddleBufferDepth(int16_t v) { Settings().StraddleBufferDepth = v; }
int16_t KemryDovanObject::SwitchPoint() const { return Settings().SwitchPoint; }
void KemryDovanObject::SwitchPoint(int16_t v) { Settings().SwitchPoint = v; }
int16_t KemryDovanObject::WhichTable() const { return Settings().WhichTable; }
void KemryDovanObject::WhichTable(int16_t v) { Settings().WhichTable = v; }

// The bump and decrement members keep each depth within 1 and its limit through BumpDepth and
// DecrementDepth.
void KemryDovanObject::BumpTheBettingBufferDepth() {
  KemryDovanSettings& k = Settings();
  BumpDepth(k.BettingBufferDepth, k.BettingBufferLimit);
}
void KemryDovanObject::BumpThePlayingBufferDepth() {
  KemryDovanSettings& k = Settings();
  BumpDepth(k.PlayingBufferDepth, k.PlayingBufferLimit);
}
void KemryDovanObject::BumpTheStraddleBufferDepth() {
  KemryDovanSettings& k = Settings();
  BumpDepth(k.StraddleBufferDepth, k.StraddleBufferLimit);
}
void KemryDovanObject::DecrementTheBettingBufferDepth() {
  KemryDovanSettings& k = Settings();
  DecrementDepth(k.BettingBufferDepth, k.BettingBufferLimit);
}
void KemryDovanObject::DecrementThePlayingBufferDepth() {
  KemryDovanSettings& k = Settings();
  DecrementDepth(k.PlayingBufferDepth, k.PlayingBufferLimit);
}
void KemryDovanObject::DecrementTheStraddleBufferDepth() {
  KemryDovanSettings& k = Settings();
  DecrementDepth(k.StraddleBufferDepth, k.StraddleBufferLimit);
}

// Sums the left cells -depth..-1, the right cells 1..depth, or both, as straddleType_ says. Cell 0
// is never summed, and any other type gives 0.
int16_t KemryDovanObject::getStraddleCount() const {
  const int32_t depth = Settings().StraddleBufferDepth;
  int16_t sum = 0;
  const auto add = [&](int32_t from, int32_t to) {
    for (int32_t i = from; i <= to; ++i) sum = rt::Add16(sum, straddle_(i));
  };
  switch (straddleType_) {
    case StraddleBufferPossibilities::StraddleLeft: add(-depth, -1); break;
    case StraddleBufferPossibilities::StraddleRight: add(1, depth); break;
    case StraddleBufferPossibilities::StraddleBoth:
      add(-depth, -1);
      add(1, depth);
      break;
    default: break;
  }
  return sum;
}

// True when the straddle count lies between 0 and WhichTable, whatever the table's sign. With
// table -3 the range is -3..0, so a count of -2 is unknown and 1 is not.
bool KemryDovanObject::DealerHandUnknown() {
  const int16_t count = getStraddleCount();
  const int16_t table = Settings().WhichTable;
  return count >= std::min<int16_t>(0, table) && count <= std::max<int16_t>(0, table);
}

// The bound is 0 for a positive table and the table itself for a negative one; any count other
// than that bound counts as stiff.
bool KemryDovanObject::DealerIsLikelyStiff() {
  const int16_t count = getStraddleCount();
  const int16_t bound = std::min<int16_t>(Settings().WhichTable, 0);
  return count != bound;
}

bool KemryDovanObject::DealerIsLikelyStrong() { return true; }

// The tests run for their calls alone; every path returns 0.
int16_t KemryDovanObject::SelectKemryDovanStrategy() {
  if (!DealerHandUnknown())
    if (!DealerIsLikelyStiff()) DealerIsLikelyStrong();
  return 0;
}

// Type 0 or a positive SwitchPoint bets 1 and type 1 bets 0. Type 2 bets 1 when AdvantageLoLimit >
// 0 or AdvantageHiLimit < 0, otherwise ProgressionUnits; with limits 0 and 5 and 3 units, that is
// 3. Other types bet 0.
rt::Variant KemryDovanObject::DetermineKemryBet() const {
  const KemryDovanShared& s = TheKemryDovanShared();
  const KemryDovanSettings& k = s.Settings;
  float bet = 0;
  if (k.ProgressionType == 0 || k.SwitchPoint > 0) bet = 1;
  else if (k.ProgressionType == 1) bet = 0;
  else if (k.ProgressionType == 2) bet = (s.AdvantageLoLimit > 0 || s.AdvantageHiLimit < 0) ? 1.0f : k.ProgressionUnits;
  return rt::Variant(bet);
}

// Sums cells 1..depth only, leaving out cells -1 and 0 of the betting buffer.
rt::Variant KemryDovanObject::ESummBettingBuffer() const {
  const int32_t depth = Settings().BettingBufferDepth;
  int16_t sum = 0;
  for (int32_t i = 1; i <= depth; ++i) sum = rt::Add16(sum, betting_(i));
  return rt::Variant(sum);
}

void KemryDovanObject::GetReadyForNextRound() { (void)ESummBettingBuffer(); }

// Every progression type other than 0 and 1 counts as advantage betting.
rt::Variant KemryDovanObject::IsAdvantageBetting() const {
  const int16_t type = Settings().ProgressionType;
  return rt::Variant(!(type == 0 || type == 1));
}

// Reads exactly one encoded settings block from EnvFile.
void KemryDovanObject::LoadYourStrategyData(int16_t EnvFile) {
  std::vector<uint8_t> bytes(KemryDovanSettings::kLength);
  rt::GetExact(EnvFile, bytes);
  const KemryDovanSettings read = rt::Decode<KemryDovanSettings>(bytes);
  // Size the buffers from the block read before anything is kept.
  BoundedBuffer playing, betting;
  pellarow::StraddleBuffer straddle;
  playing.Make(-int32_t{read.PlayingBufferDepth}, read.PlayingBufferDepth);
  straddle.Make(read.StraddleBufferDepth);
  betting.Make(-1, read.BettingBufferDepth);
  // Committed only after all three Makes succeeded, so a block holding a negative depth raises and
  // leaves the old settings and buffers in place.
  Settings() = read;
  playing_ = std::move(playing);
  straddle_ = std::move(straddle);
  betting_ = std::move(betting);
}

// Writes the settings in the encoding LoadYourStrategyData decodes; the buffers themselves are not
// saved.
void KemryDovanObject::SaveYourStrategyData(int16_t EnvFile) const { rt::Put(EnvFile, rt::Encode(Settings())); }

// Zeros the ranges the current depths give, then sets straddle cell 0 to 999 after the loop has
// cleared it; TellMeABoutHoleCard later sets that cell to 0.
void KemryDovanObject::ResetPlayingBuffer() {
  const KemryDovanSettings& k = Settings();
  for (int32_t i = -int32_t{k.PlayingBufferDepth}; i <= k.PlayingBufferDepth; ++i) playing_(i) = 0;
  for (int32_t i = -int32_t{k.StraddleBufferDepth}; i <= k.StraddleBufferDepth; ++i) straddle_(i) = 0;
  straddle_(0) = 999;
  InsuranceCount_.Zero();
  StraddlePointer_.Zero();
  PlayingPointer_.Value(1);
}

// Seats 1..7 map to rows 0..6, and any other seat raises. Calculations 4, 7 and 10 also add one to
// counter 5, and 11 takes one from it. Numbers outside 1..11 change nothing.
void KemryDovanObject::KemryDovanHighBetCalculation(int16_t CalculationNumber, int16_t ourSeat) {
  if (ourSeat < 1 || ourSeat > 7) rt::Raise(rt::err::SubscriptOutOfRange);
  auto& seat = Settings().SeatHighBets[static_cast<size_t>(ourSeat - 1)];
  // The sum is formed in double and narrowed back through rt::CSng.
  const auto add = [&](size_t counter, double by) { seat[counter] = rt::CSng(double{seat[counter]} + by); };
  switch (CalculationNumber) {
    case 1: add(5, 1); break;
    case 2: add(7, 1); break;
    case 3: add(1, 1); break;
    case 4: add(5, 1); add(8, 1); break;
    case 5: add(2, 1); break;
    case 6: add(0, 1); break;
    case 7: add(5, 1); add(3, 1); break;
    case 8: add(6, 1); break;
    case 9: add(4, 1); break;
    case 10: add(5, 1); add(9, 1); break;
    case 11: add(5, -1); break;
    default: break;
  }
}

// Sets the count and progression fields and both betting and playing depths to 2, then type 5
// rebuilds all three buffers. The straddle buffer takes whatever StraddleBufferDepth already
// holds.
void KemryDovanObject::SetKemryDovanDefaults() {
  KemryDovanSettings& k = Settings();
  k.CountReversal = 1;
  k.ProgressionUnits = 1;
  k.SwitchPoint = 0;
  k.BettingBufferDepth = 2;
  k.PlayingBufferDepth = 2;
  k.ProgressionType = 0;
  straddleType_ = StraddleBufferPossibilities::StraddleBoth;
  AdjustYourBuffers(5);
}

void KemryDovanObject::TellMeABoutHoleCard() { straddle_(0) = 0; }
// Each dealer outcome feeds its own settings value to UpdateDovanBettingCount.
void KemryDovanObject::TellMeThatDealerBroke() { UpdateDovanBettingCount(Settings().DealerBreaks); }
void KemryDovanObject::TellMeThatDealerIsStiff() { UpdateDovanBettingCount(Settings().StiffHand); }
void KemryDovanObject::TellMeThatDealerIsStrong() { UpdateDovanBettingCount(Settings().StrongHand); }
void KemryDovanObject::TellMeThatDealerMadeTheHand() { UpdateDovanBettingCount(Settings().DealerMakes); }

}  // namespace pellarow
