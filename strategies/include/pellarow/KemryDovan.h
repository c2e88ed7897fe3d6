#pragma once
// The evaluation count method: every card seen adds its insurance value to an insurance
// count and its evaluation value to a betting buffer and a playing buffer; the cards
// around the dealer's hole card go to a straddle buffer whose sum answers the dealer-hand
// questions. The method's settings (one 318-byte block) and its card value tables are
// shared by every object of the process and come from section "Evaluation" of the main
// INI file.
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "harrowel/IntegerData.h"
#include "quillane/GenericINIFile.h"
#include "rt/fields.h"
#include "rt/variant.h"

namespace pellarow {

enum class KemryDovanbetPossibilities : int16_t {
  KemryFlatBets = 0, KemryBetsTheCount = 1, KemryAdvantageBets = 2, UseBettingCount = 1, UsePlayingCount = 2,
  kmrNoHoleCard = 999,
};
enum class MiscKemryDovanGoodies : int16_t {
  KemryCountLimit = 30, KemryHighCard = 8, EndOfDovanBuffer = 7, BufferSlotPointer = 0,
};
enum class StraddleBufferPossibilities : int16_t { StraddleLeft = 1, StraddleRight = 2, StraddleBoth = 3 };

// The settings block, in the order and at the offsets of its 318-byte record.
struct KemryDovanSettings {
  static constexpr size_t kLength = 318;

  int16_t BettingBufferDepth = 0;
  int16_t BettingBufferLimit = 0;
  bool ComputeLastCardPoints = false;
  int16_t CountReversal = 0;
  int16_t DealerMakes = 0;
  int16_t DealerBreaks = 0;
  std::array<std::array<float, 10>, 7> SeatHighBets{};  // seats 1..7, counters 0..9 of a seat together
  int16_t PlayingBufferDepth = 0;
  int16_t PlayingBufferLimit = 0;
  int16_t Reserved1 = 0;
  int16_t PointToInsure = 0;
  int16_t ProgressionType = 0;
  int16_t ProgressionUnits = 0;
  int16_t StiffHand = 0;
  int16_t StraddleBufferDepth = 0;
  int16_t StraddleBufferLimit = 0;
  int16_t StrongHand = 0;
  int16_t SwitchPoint = 0;
  int16_t Reserved2 = 0;
  int16_t WhichTable = 0;

  RT_FIELDS(BettingBufferDepth, BettingBufferLimit, ComputeLastCardPoints, CountReversal, DealerMakes, DealerBreaks,
            SeatHighBets, PlayingBufferDepth, PlayingBufferLimit, Reserved1, PointToInsure, ProgressionType,
            ProgressionUnits, StiffHand, StraddleBufferDepth, StraddleBufferLimit, StrongHand, SwitchPoint, Reserved2,
            WhichTable)
  bool operator==(const KemryDovanSettings&) const = default;
};

static_assert(rt::RecordSize<KemryDovanSettings> == KemryDovanSettings::kLength);

// The process's shared settings, advantage limits and card value tables.
struct KemryDovanShared {
  KemryDovanSettings Settings;
  int16_t AdvantageHiLimit = 0;
  int16_t AdvantageLoLimit = 0;
  bool TablesLoaded = false;  // the tables exist once the count data has been read
  std::array<int16_t, 14> EvaluationValues{};
  std::array<int16_t, 14> InsuranceValues{};
};
KemryDovanShared& TheKemryDovanShared();

// Reads the 13 values of a card value key (cards 1 to 13) as the INI text lays them out:
// numbers ended by single blanks, the last one running to the end. A value without a
// blank after it is skipped and the scan starts again at the front. Raises 6 for a
// number beyond 16 bits.
void ParseCardValues(const std::string& text, std::array<int16_t, 14>& values);

// Reads section "Evaluation" of the main INI file, the host's FileControl.OrvaneIni as
// handed to the library; without a file system every value reads 0.
class KemryDovanINI {
 public:
  void LoadYourCountData();
  void LoadYourIniValues();

 private:
  quillane::GenericINIFile ini_;
};

// A buffer of 16-bit values with the bounds it was made with; an index outside them
// (or any index before it is made) raises 9.
class BoundedBuffer {
 public:
  // Raises 9 when lower > upper.
  void Make(int32_t lower, int32_t upper);
  int16_t& operator()(int32_t i) {
    if (i < lower_ || i > upper_) [[unlikely]] RaiseSubscript();
    return data_[static_cast<size_t>(i - lower_)];
  }
  int16_t operator()(int32_t i) const { return const_cast<BoundedBuffer&>(*this)(i); }
  // Where element i is kept: inside the bounds when below Count().
  uint32_t Offset(int32_t i) const { return static_cast<uint32_t>(i) - static_cast<uint32_t>(lower_); }
  uint32_t Count() const { return count_; }
  int16_t& AtOffset(uint32_t at) { return data_[at]; }
  void Zero() { std::fill(data_.begin(), data_.end(), int16_t{0}); }
  int32_t Lower() const { return lower_; }
  int32_t Upper() const { return upper_; }

 private:
  [[noreturn]] static void RaiseSubscript();
  std::vector<int16_t> data_;
  int32_t lower_ = 0;
  int32_t upper_ = -1;
  uint32_t count_ = 0;  // data_'s size
};

// The straddle buffer: indexes -depth to depth, 0 the hole-card mark. The left side is
// kept as a ring, so moving it along for a new card costs the same at every depth.
class StraddleBuffer {
 public:
  // Raises 9 for a depth below 0.
  void Make(int32_t depth);
  int16_t& operator()(int32_t i) {
    if (i < -depth_ || i > depth_) [[unlikely]] RaiseSubscript();
    if (i >= 0) return right_[static_cast<size_t>(i)];
    int32_t at = head_ + i + 1;  // -1 is the head
    if (at < 0) at += depth_;
    return left_[static_cast<size_t>(at)];
  }
  int16_t operator()(int32_t i) const { return const_cast<StraddleBuffer&>(*this)(i); }
  // The left side moves one place down (elements -depth+1..-1 to -depth..-2) and v goes
  // to -1, for a depth of `depth` (the depth in force, which may differ from the one the
  // buffer was made with: 9 when it reaches past it).
  void PushLeft(int16_t v, int32_t depth) {
    if (depth == depth_ && depth_ >= 1) [[likely]] {
      head_ = head_ + 1 == depth_ ? 0 : head_ + 1;
      left_[static_cast<size_t>(head_)] = v;
      return;
    }
    PushLeftSlowly(v, depth);
  }
  // While the hole card is not yet known and the depth in force is the made one (at
  // least 1): where PushLeft would put the next value; else -1.
  int32_t NextLeftHead(int32_t depth) const {
    if (depth != ringDepth_ || right_[0] != 999) return -1;
    return head_ + 1 == depth_ ? 0 : head_ + 1;
  }
  // PushLeft's work, at the place NextLeftHead found.
  void PutLeftHead(int32_t head, int16_t v) {
    head_ = head;
    left_[static_cast<size_t>(head)] = v;
  }
  int32_t Lower() const { return -depth_; }
  int32_t Upper() const { return depth_; }

 private:
  [[noreturn]] static void RaiseSubscript();
  void PushLeftSlowly(int16_t v, int32_t depth);
  std::vector<int16_t> left_;   // the ring of -1..-depth, newest at head_
  std::vector<int16_t> right_;  // 0..depth
  int32_t depth_ = -1;          // not made: every index raises 9
  int32_t head_ = 0;
  int32_t ringDepth_ = INT32_MIN;  // depth_ when the left side is a ring (1 or more), else no depth
};

class RingBuffer {
 public:
  void AllocateBuffer(int16_t Bsize);
  int16_t theLookPointer() const { return lookPointer_; }
  void theLookPointer(int16_t v) { lookPointer_ = v; }
  // No wrap: past the size raises 9 (the insert position has moved on all the same).
  void InsertIntoBuffer(int16_t WhatToInsert);
  int16_t ExtractFromBuffer();
  int16_t getNextItem();
  int16_t getThisItem(int16_t WhichItem) const { return buffer_(WhichItem); }
  void ResetTheLookPointer() { lookPointer_ = 1; }
  void ClearRingBuffer();

 private:
  BoundedBuffer buffer_;  // element 0 holds the insert position
  int16_t size_ = 0;
  int16_t lookPointer_ = 0;
};

class KemryDovanObject {
 public:
  // Reads the INI values into the shared settings and makes its ring buffer; the card
  // value tables and the buffers are not made here.
  KemryDovanObject();

  void AddHoleCardCount() {}
  void AddToBettingBuffer(int16_t ThisCardCount);
  void AddToPlayingBuffer(int16_t ThisCardCount);
  // Inline: every card seen passes through here.
  void AddToBuffers(int16_t ActualCard) {
    const KemryDovanShared& s = *shared_;
    if (!s.TablesLoaded || static_cast<uint16_t>(ActualCard) > 13) [[unlikely]] RaiseSubscript();
    const size_t card = static_cast<size_t>(ActualCard);
    // The depths are read once, before any buffer is written.
    const KemryDovanSettings& k = s.Settings;
    const int16_t bettingDepth = k.BettingBufferDepth, playingDepth = k.PlayingBufferDepth;
    const int16_t straddleDepth = k.StraddleBufferDepth;
    const int16_t insurance = rt::Add16(InsuranceCount_.Value(), s.InsuranceValues[card]);
    const int16_t v = s.EvaluationValues[card];
    // Every place the card goes is found before anything is written; when one is not
    // there, the card goes step by step, raising where that way raises.
    const int16_t bettingAt = NextToLimit(BettingPointer_.Value(), bettingDepth);
    const int16_t playingAt = NextToLimit(PlayingPointer_.Value(), playingDepth);
    const uint32_t betting = betting_.Offset(bettingAt), playing = playing_.Offset(playingAt);
    const int32_t left = straddle_.NextLeftHead(straddleDepth);
    if (betting < betting_.Count() && playing < playing_.Count() && left >= 0) [[likely]] {
      InsuranceCount_.Value(insurance);
      BettingPointer_.Value(bettingAt);
      betting_.AtOffset(betting) = v;
      straddle_.PutLeftHead(left, v);
      PlayingPointer_.Value(playingAt);
      playing_.AtOffset(playing) = v;
      return;
    }
    AddToBuffersStepByStep(insurance, v, bettingDepth, playingDepth, straddleDepth);
  }
  // 1 playing, 2 straddle, 3 both, 4 betting, 5 all three: remade all zero from the
  // current depths (9 when a depth cannot size its buffer).
  void AdjustYourBuffers(int16_t AdjustmentType);
  int16_t BettingBufferDepth() const;
  void BettingBufferDepth(int16_t v);
  int16_t BettingBufferLimit() const;
  void BettingBufferLimit(int16_t v);
  void BumpTheBettingBufferDepth();
  void BumpThePlayingBufferDepth();
  void BumpTheStraddleBufferDepth();
  float ComputeKemryHighBetsWon() const { return 0; }
  int16_t CountReversal() const;
  void CountReversal(int16_t v);
  bool DealerHandUnknown();
  bool DealerIsLikelyStiff();
  bool DealerIsLikelyStrong();
  void DecrementTheBettingBufferDepth();
  void DecrementThePlayingBufferDepth();
  void DecrementTheStraddleBufferDepth();
  rt::Variant DetermineKemryBet() const;
  rt::Variant ESummBettingBuffer() const;
  int16_t getInsuranceCount() const { return InsuranceCount_.Value(); }
  void GetReadyForNextRound();
  int16_t getStraddleCount() const;
  rt::Variant IsAdvantageBetting() const;
  void LoadYourCountData() { ini_->LoadYourCountData(); }
  void LoadYourIniValues() { ini_->LoadYourIniValues(); }
  // Reads the settings block at the current position of the host's open channel, then
  // remakes the buffers. Fewer than 318 bytes left raise 62, depths that cannot size a
  // buffer raise 9; either way the settings and buffers stay as they were.
  void LoadYourStrategyData(int16_t EnvFile);
  int16_t PlayingBufferDepth() const;
  void PlayingBufferDepth(int16_t v);
  int16_t PlayingBufferLimit() const;
  void PlayingBufferLimit(int16_t v);
  int16_t PointToInsure() const;
  void PointToInsure(int16_t v);
  KemryDovanbetPossibilities ProgressionType() const;
  void ProgressionType(KemryDovanbetPossibilities v);
  int16_t ProgressionUnits() const;
  void ProgressionUnits(int16_t v);
  void ResetPlayingBuffer();
  // Seat 1 to 7 (else 9): adds to (or, for 11, takes from) the seat's high-bet counters.
  void KemryDovanHighBetCalculation(int16_t CalculationNumber, int16_t ourSeat);
  // Writes the settings block at the current position of the host's open channel.
  void SaveYourStrategyData(int16_t EnvFile) const;
  int16_t SelectKemryDovanStrategy();
  void SetKemryDovanDefaults();
  bool ShouldWeProgBet(int16_t ProgButton) const { return ProgButton == 2; }
  int16_t StraddleBufferDepth() const;
  void StraddleBufferDepth(int16_t v);
  StraddleBufferPossibilities StraddleType() const { return straddleType_; }
  void StraddleType(StraddleBufferPossibilities v) { straddleType_ = v; }
  int16_t SwitchPoint() const;
  void SwitchPoint(int16_t v);
  void TellMeABoutHoleCard();
  void TellMeThatDealerBroke();
  void TellMeThatDealerIsStiff();
  void TellMeThatDealerIsStrong();
  void TellMeThatDealerMadeTheHand();
  void UpdateDovanBettingCount(int16_t CountValue) { (void)CountValue; }
  int16_t WhichTable() const;
  void WhichTable(int16_t v);

  // The buffers, for hosts that show them.
  const BoundedBuffer& BettingBuffer() const { return betting_; }
  const BoundedBuffer& PlayingBuffer() const { return playing_; }
  const pellarow::StraddleBuffer& StraddleBuffer() const { return straddle_; }
  const RingBuffer& Ring() const { return *ring_; }

 private:
  [[noreturn]] static void RaiseSubscript();
  // The pointer's IncrementToLimit, as a value.
  static int16_t NextToLimit(int16_t at, int16_t limit) { return at < limit ? static_cast<int16_t>(at + 1) : int16_t{1}; }
  void AddToBuffersStepByStep(int16_t insurance, int16_t v, int16_t bettingDepth, int16_t playingDepth,
                              int16_t straddleDepth);
  void PutBetting(int16_t v, int16_t depth) {
    BettingPointer_.IncrementToLimit(depth);
    betting_(BettingPointer_.Value()) = v;
  }
  void PutPlaying(int16_t v, int16_t depth, int16_t straddleDepth) {
    if (straddle_(0) == 999) {
      // Hole card not yet known: the left side keeps the latest cards, newest at -1.
      straddle_.PushLeft(v, straddleDepth);
    } else {
      StraddlePointer_.Increment();
      if (StraddlePointer_.Value() <= straddleDepth) straddle_(StraddlePointer_.Value()) = v;
    }
    PlayingPointer_.IncrementToLimit(depth);
    playing_(PlayingPointer_.Value()) = v;
  }

  harrowel::IntegerData InsuranceCount_;
  harrowel::IntegerData BettingPointer_;
  harrowel::IntegerData PlayingPointer_;
  harrowel::IntegerData StraddlePointer_;
  BoundedBuffer betting_;
  BoundedBuffer playing_;
  pellarow::StraddleBuffer straddle_;
  StraddleBufferPossibilities straddleType_ = StraddleBufferPossibilities{0};
  std::shared_ptr<KemryDovanINI> ini_;
  std::shared_ptr<RingBuffer> ring_;
  KemryDovanShared* shared_;  // the process's, for the members each card passes through
};

}  // namespace pellarow
