/*
 * Shared helpers for the decision controls. BlinkTime checks a wait given in seconds, arms the
 * caller's timer and blocks in forms::WaitForTick until that timer's tick sets the caller's flag.
 * CopyDecisionBlock copies a host DecisionBlock into a control's own block, one setter per field.
 */
#include "decisionwaits.h"

#include <cmath>

#include "rt/error.h"

namespace kelvadrin::detail {

void BlinkTime(forms::Timer& timer, bool& done, float seconds) {
  // The wait is rounded to whole milliseconds before the range check, so 0.0004 s becomes 0 ms and
  // passes. The negated test also rejects NaN, because every comparison with NaN is false.
  const double ms = std::nearbyint(static_cast<double>(seconds) * 1000.0);
  if (!(ms >= 0 && ms <= forms::Timer::kMaxInterval)) rt::Raise(rt::err::InvalidPropertyValue);
  // The flag is cleared before the timer starts, so a true left over from an earlier tick cannot
  // end this wait at once.
  done = false;
  timer.Interval(static_cast<int32_t>(ms));
  timer.Enabled(true);
  forms::WaitForTick(timer, done, "BlinkTimer", "BlinkTime", seconds);
}

void CopyDecisionBlock(pellarow::DecisionBlock& own, const pellarow::DecisionBlock& from) {
  own.SoftTotal(from.SoftTotal());
  own.HardTotal(from.HardTotal());
  own.PlayerName(from.PlayerName());
  own.MidCardsAre(from.MidCardsAre());
  own.ManualPlayerRestrictions(from.ManualPlayerRestrictions());
  own.PlayingLogEnabled(from.PlayingLogEnabled());
  own.PromptPlayButtons(from.PromptPlayButtons());
  own.HardDoubleIsValid(from.HardDoubleIsValid());
  own.SoftDoubleIsValid(from.SoftDoubleIsValid());
  own.SurrenderIsValid(from.SurrenderIsValid());
  own.StrategyAdvice(from.StrategyAdvice());
  own.SplitIsValid(from.SplitIsValid());
  own.HitIsValid(from.HitIsValid());
}

}  // namespace kelvadrin::detail
