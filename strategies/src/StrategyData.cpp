/*
 * Turns a StrategyDataData block into display text: the block is kept, and each figure is
 * formatted into text_ with its own pattern.
 */
#include "pellarow/StrategyData.h"

#include "rt/format.h"

namespace pellarow {

namespace {
// Ratings below 1 show as N/A; others use the "00" pattern.
std::string RatingText(int32_t v) { return v < 1 ? "N/A" : rt::Format(v, "00"); }

std::string ClumpText(ClumpTypePossibilities t) {
  switch (t) {
    case ClumpTypePossibilities::ClumpTypeIsNeutral: return "Neutral ";
    case ClumpTypePossibilities::ClumpTypeIsDealerMinus: return "Dealer -";
    case ClumpTypePossibilities::ClumpTypeIsDealerPlus: return "Dealer +";
    // The player side mirrors the dealer side.
    case ClumpTypePossibilities::ClumpTypeIsPlayerMinus: return "Player -";
    case ClumpTypePossibilities::ClumpTypeIsPlayerPlus: return "Player +";
  }
  // A value outside the five listed types gives an empty text.
  return "";
}
}  // namespace

void StrategyDataBlock::HereIsSomeStrategyDataBlockData(const std::shared_ptr<StrategyDataData>& aStrategyDataBlock) {
  data_ = aStrategyDataBlock;
  // A null block is replaced by a default one, so the formatting below always has data to read.
  if (!data_) data_ = std::make_shared<StrategyDataData>();
  const StrategyDataData& d = *data_;
  text_.AceCount = rt::Format(d.AceCount(), "#0");
  text_.AdjustedCount = d.AdjustedCount() < 1 ? "??" : rt::Format(d.AdjustedCount(), "00");
  text_.BiasRating = RatingText(static_cast<int32_t>(d.BiasRating()));
  text_.ClumpType = ClumpText(d.ClumpType());
  text_.CoreCardCount = rt::Format(d.CoreCardCount(), "#0");
  text_.DealerBreaks = rt::Format(d.DealerBreaks(), "00.00%");
  text_.FiveCount = rt::Format(d.FiveCount(), "#0");
  text_.RunningCount = rt::Format(d.RunningCount(), "00");
  text_.TargetRating = RatingText(static_cast<int32_t>(d.TargetRating()));
  text_.TenCount = rt::Format(d.TenCount(), "#0");
  text_.TrueCount = rt::Format(d.TrueCount(), "00");
}

}  // namespace pellarow
