/*
 * Turns a full performance block into playing, profit and betting figures, and keeps per-seat,
 * per-shuffle values in a checked table. The Orvane and Quorl evaluators each copy the block,
 * derive their figures in a fixed order and raise one event per figure. A later figure is built
 * from an earlier one, so that order matters. Some guards keep the previous figure when the data
 * is too thin.
 */
#include "lumarick/PerformanceCalculators.h"

#include "rt/arith.h"
#include "rt/error.h"

namespace lumarick {

namespace detail {
template <class Cell>
Cell& FigureTable<Cell>::At(int32_t seat, int32_t shuffle) {
  // A seat or shuffle outside the checked bounds raises SubscriptOutOfRange. Cells are stored
  // shuffle-major, so one shuffle's seats sit next to each other.
  if (seat < 0 || seat >= kSeats || shuffle < 0 || shuffle > kShuffles) rt::Raise(rt::err::SubscriptOutOfRange);
  return cells_[static_cast<size_t>(shuffle) * kSeats + static_cast<size_t>(seat)];
}
// Explicit instantiations for the two cell types let the template body stay in this file.
template class FigureTable<OrvanePerformanceEvaluationData>;
template class FigureTable<lumarick::PerformanceEvaluationData>;
}  // namespace detail

namespace {

// Half of a count, and one and a half times it, as whole numbers: halves go to the even
// neighbour (1 bad surrender weighs 2, 1 insurance bet 0, 3 of them 2).
int32_t Half(int32_t x) { return rt::CLng(x * 0.5); }
// For example, 1 bad surrender gives 2, and 3 give 4 because 4.5 rounds to the even neighbour.
int32_t OneAndAHalf(int32_t x) { return rt::CLng(x * 1.5); }

float Quotient(double a, double b) { return rt::CSng(rt::FloatDiv(a, b)); }

}  // namespace

// ---- OrvaneEvaluationObject ---------------------------------------------------------------------

float OrvaneEvaluationObject::OrvanePlayingPerformance() const {
  using rt::Add32;
  using rt::Sub32;
  const PerformanceEvaluationDataBlock& p = block_.PerformanceEvaluation;
  // Counted wagers are hands less pushes, plus doubles less pushes, plus half the insurance bets.
  // For example, 100 played with 10 pushed, 10 doubles with 1 pushed, and 4 insurance bets give
  // 90+9+2=101.
  const int32_t counted = Add32(Add32(Sub32(p.Hands.Played, p.Hands.Pushed), Sub32(p.Doubles.Made, p.Doubles.Pushed)),
                                Half(p.Insurance.Bets));
  int32_t wins = 0;
  int32_t losses = 0;
  if (counted != 0) {
    // Good surrenders and unpushed blackjacks each count as half a win.
    wins = Add32(Add32(Add32(Add32(p.Hands.Won, p.Doubles.Won), p.Insurance.BetWins), Half(p.Surrenders.Good)),
                 Half(Sub32(p.Blackjack.Occurances, p.Blackjack.Pushes)));
    // A bad surrender weighs one and a half losses, and a lost insurance bet half a loss.
    losses = Add32(Add32(p.Hands.Lost, OneAndAHalf(p.Surrenders.Bad)), Half(Sub32(p.Insurance.Bets, p.Insurance.BetWins)));
  }
  // The divisor is at least 1, so zero or negative counted divides by 1. For example, 50 wins and
  // 45 losses over 101 give about 0.0495.
  const double d = counted > 1 ? counted : 1;
  return rt::CSng(static_cast<double>(wins) / d - static_cast<double>(losses) / d);
}

void OrvaneEvaluationObject::HereIsSomeEvaluationData(OrvanePerformanceEvaluationPositions EvalSeat,
                                                      int32_t EvalShuffle, float APvalue, float BPvalue,
                                                      float PPvalue) {
  // Writes the three values in A, B, P order into the table cell for that seat and shuffle.
  table_.At(Seat(EvalSeat), EvalShuffle) = {APvalue, BPvalue, PPvalue};
}

void OrvaneEvaluationObject::HereIsSomePerformanceEvaluationData(
    const FULLPerformanceEvaluationDataBlock& newPerformanceEvaluationData) {
  block_ = newPerformanceEvaluationData;
  const MoneyPerformanceDataBlock& m = block_.MoneyEvaluation;
  // A block without enough action keeps the previous profit.
  if (m.NetAction > 1)
    profit_ = Quotient(double{m.TotalMoneyWon} - double{m.TotalMoneyLost}, m.NetAction);
  ProfitPerformanceComputed.Raise(profit_);
  // playing_ must be ready before betting_, which is the profit less the playing figure. For
  // example, 0.02 less 0.05 gives -0.03.
  playing_ = OrvanePlayingPerformance();
  PlayingPerformanceComputed.Raise(playing_);
  betting_ = rt::CSng(double{profit_} - double{playing_});
  BettingPerformanceComputed.Raise(betting_);
}

// ---- QuorlEvaluationObject ----------------------------------------------------------------------

void QuorlEvaluationObject::HereIsSomeEvaluationData(PerformanceEvaluationPositions EvalSeat, int32_t EvalShuffle,
                                                     float APvalue, float BPvalue, float PPvalue) {
  table_.At(Seat(EvalSeat), EvalShuffle) = {APvalue, BPvalue, PPvalue};
}

void QuorlEvaluationObject::HereIsSomePerformanceEvaluationData(
    const FULLPerformanceEvaluationDataBlock& newPerformanceEvaluationData) {
  using rt::Add32;
  using rt::Sub32;
  block_ = newPerformanceEvaluationData;
  const PerformanceEvaluationDataBlock& p = block_.PerformanceEvaluation;
  const MoneyPerformanceDataBlock& m = block_.MoneyEvaluation;

  // Unlike the Orvane count, half of every blackjack counts as a win, including pushed ones.
  const int32_t wins =
      Add32(Add32(Add32(p.Hands.Won, p.Doubles.Won), p.Insurance.BetWins), Half(p.Blackjack.Occurances));
  const int32_t counted =
      Add32(Add32(Add32(Sub32(p.Hands.Played, p.Hands.Pushed), Half(p.Insurance.Bets)),
                  Sub32(p.Doubles.Made, p.Doubles.Pushed)),
            Half(Add32(p.Surrenders.Bad, p.Surrenders.Good)));
  // When either count is not positive, ratio_ keeps its previous value and that value is raised
  // again.
  if (counted > 0 && wins > 0) ratio_ = Quotient(wins, counted);
  HandsWonRatioComputed.Raise(ratio_);
  // Maps a ratio of 0 to 1 onto -1 to 1. For example, 0.55 gives 0.1.
  playing_ = rt::CSng((double{ratio_} - 0.5) * 2);
  PlayingAdvantageComputed.Raise(playing_);
  // Uses ProfitMoney. NetAction of 1 or less keeps the previous betting_.
  if (m.NetAction > 1) betting_ = rt::CSng(double{Quotient(m.ProfitMoney, m.NetAction)} - double{playing_});
  BettingAdvantageComputed.Raise(betting_);
}

}  // namespace lumarick
