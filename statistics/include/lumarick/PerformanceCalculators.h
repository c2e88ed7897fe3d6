#pragma once
// Performance calculators: a panel hands in one player's playing and money counters and
// hears three figures as events, in a fixed order, before the call returns. Each object
// also keeps a table of stored figures per seat (0 the dealer position, 1 to 8 the seats)
// and shuffle (0 to 10,000) for the host.
#include <cstdint>
#include <vector>

#include "lumarick/Records.h"
#include "rt/event.h"

namespace lumarick {

namespace detail {
// Seat 0 to 8 by shuffle 0 to 10,000, the seat varying fastest; outside, 9.
template <class Cell>
class FigureTable {
 public:
  FigureTable() : cells_(static_cast<size_t>(kSeats) * (kShuffles + 1)) {}
  Cell& At(int32_t seat, int32_t shuffle);
  static constexpr int32_t kSeats = 9;
  static constexpr int32_t kShuffles = 10000;

 private:
  std::vector<Cell> cells_;
};
}  // namespace detail

// The first formula set: profit, playing and betting performance.
class OrvaneEvaluationObject {
 public:
  float APP(OrvanePerformanceEvaluationPositions EvalSeat, int32_t EvalShuffle) { return table_.At(Seat(EvalSeat), EvalShuffle).APP; }
  void APP(OrvanePerformanceEvaluationPositions EvalSeat, int32_t EvalShuffle, float v) { table_.At(Seat(EvalSeat), EvalShuffle).APP = v; }
  float BPP(OrvanePerformanceEvaluationPositions EvalSeat, int32_t EvalShuffle) { return table_.At(Seat(EvalSeat), EvalShuffle).BPP; }
  void BPP(OrvanePerformanceEvaluationPositions EvalSeat, int32_t EvalShuffle, float v) { table_.At(Seat(EvalSeat), EvalShuffle).BPP = v; }
  float PPP(OrvanePerformanceEvaluationPositions EvalSeat, int32_t EvalShuffle) { return table_.At(Seat(EvalSeat), EvalShuffle).PPP; }
  void PPP(OrvanePerformanceEvaluationPositions EvalSeat, int32_t EvalShuffle, float v) { table_.At(Seat(EvalSeat), EvalShuffle).PPP = v; }
  // The playing performance of the block last handed in; raises nothing.
  float OrvanePlayingPerformance() const;
  void HereIsSomeEvaluationData(OrvanePerformanceEvaluationPositions EvalSeat, int32_t EvalShuffle, float APvalue,
                                float BPvalue, float PPvalue);
  // Copies the block in and raises profit, playing, betting performance, in that order.
  void HereIsSomePerformanceEvaluationData(const FULLPerformanceEvaluationDataBlock& newPerformanceEvaluationData);
  void PerformanceEvaluationData(const FULLPerformanceEvaluationDataBlock& newPerformanceEvaluationData) {
    HereIsSomePerformanceEvaluationData(newPerformanceEvaluationData);
  }
  int32_t ShuffleLimit() const { return static_cast<int32_t>(OrvanePerformanceEvaluationGoodies::OrvanePerformanceEvaluationShuffleLimit); }

  rt::Event<float> BettingPerformanceComputed;  // (AdvantageValue)
  rt::Event<float> PlayingPerformanceComputed;  // (AdvantageValue)
  rt::Event<float> ProfitPerformanceComputed;   // (HandsWonRatioValue)

 private:
  static int32_t Seat(OrvanePerformanceEvaluationPositions s) { return static_cast<int32_t>(s); }
  FULLPerformanceEvaluationDataBlock block_;
  float profit_ = 0;
  float playing_ = 0;
  float betting_ = 0;
  detail::FigureTable<OrvanePerformanceEvaluationData> table_;
};

// The second formula set: hands-won ratio, playing advantage and betting advantage.
class QuorlEvaluationObject {
 public:
  float APP(PerformanceEvaluationPositions EvalSeat, int32_t EvalShuffle) { return table_.At(Seat(EvalSeat), EvalShuffle).APP; }
  void APP(PerformanceEvaluationPositions EvalSeat, int32_t EvalShuffle, float v) { table_.At(Seat(EvalSeat), EvalShuffle).APP = v; }
  float BPP(PerformanceEvaluationPositions EvalSeat, int32_t EvalShuffle) { return table_.At(Seat(EvalSeat), EvalShuffle).BPP; }
  void BPP(PerformanceEvaluationPositions EvalSeat, int32_t EvalShuffle, float v) { table_.At(Seat(EvalSeat), EvalShuffle).BPP = v; }
  float PPP(PerformanceEvaluationPositions EvalSeat, int32_t EvalShuffle) { return table_.At(Seat(EvalSeat), EvalShuffle).PPP; }
  void PPP(PerformanceEvaluationPositions EvalSeat, int32_t EvalShuffle, float v) { table_.At(Seat(EvalSeat), EvalShuffle).PPP = v; }
  void HereIsSomeEvaluationData(PerformanceEvaluationPositions EvalSeat, int32_t EvalShuffle, float APvalue,
                                float BPvalue, float PPvalue);
  // Copies the block in and raises the hands-won ratio, the playing advantage and the
  // betting advantage, in that order.
  void HereIsSomePerformanceEvaluationData(const FULLPerformanceEvaluationDataBlock& newPerformanceEvaluationData);
  void PerformanceEvaluationData(const FULLPerformanceEvaluationDataBlock& newPerformanceEvaluationData) {
    HereIsSomePerformanceEvaluationData(newPerformanceEvaluationData);
  }
  int32_t ShuffleLimit() const { return static_cast<int32_t>(PerformanceEvaluationGoodies::PerformanceEvaluationShuffleLimit); }

  rt::Event<float> BettingAdvantageComputed;  // (AdvantageValue)
  rt::Event<float> HandsWonRatioComputed;     // (HandsWonRatioValue)
  rt::Event<float> PlayingAdvantageComputed;  // (AdvantageValue)

 private:
  static int32_t Seat(PerformanceEvaluationPositions s) { return static_cast<int32_t>(s); }
  FULLPerformanceEvaluationDataBlock block_;
  float ratio_ = 0;
  float playing_ = 0;
  float betting_ = 0;
  detail::FigureTable<lumarick::PerformanceEvaluationData> table_;
};

}  // namespace lumarick
