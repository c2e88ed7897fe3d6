/*
 * Sums fixed per-rule constants into one float. The total starts at zero, and each rule setting
 * adds or subtracts its constant through MathSubs. Nothing but the arguments is read.
 */
#include "ostrevin/HousePCObject.h"

#include "ebbrith/MathSubs.h"

namespace ostrevin {

float HousePCObject::Compute(int16_t DeckCount, float BlackjackPays, bool DealerTakesPushes, bool DoubleExposure,
                             bool Hard9Double, bool Hard10Double, bool Hard11Double, bool EarlySurrender,
                             bool LateSurrender, bool NoHoleCard, bool DoubleAny2Cards, bool Double3Plus,
                             bool DoubleSplit, bool ResplitAces, bool DrawSplitAces, bool DealerHitsSoft17,
                             int16_t SplitLimit) const {
  const ebbrith::MathSubs math;
  float total = 0.0f;
  auto add = [&](float x) { math.SAdd(x, total); };
  auto subtract = [&](float x) { math.SSubtractS(x, total); };

  // Deck counts not listed here, such as 1, 3 or 7, change nothing at this step.
  switch (DeckCount) {
    case 2: subtract(0.35f); break;
    case 4: subtract(0.51f); break;
    case 5: subtract(0.55f); break;
    case 6: subtract(0.57f); break;
    case 8: subtract(0.64f); break;
    default: break;
  }
  // Exact comparisons of singles: 1.33 is the single nearest to 1.33.
  if (BlackjackPays == 1.0f) subtract(2.33f);
  else if (BlackjackPays == 2.0f) add(2.3f);
  else if (BlackjackPays == 3.0f) add(6.3f);
  else if (BlackjackPays == 1.2f) subtract(1.27f);
  else if (BlackjackPays == 1.33f) subtract(1.13f);
  // A payout of 1.5, or any value not listed above, adds nothing.
  if (DealerTakesPushes) subtract(9.09f);
  if (DoubleExposure) add(1.55f);
  // The three hard-double flags and DoubleAny2Cards subtract when false. Example: 6 decks, a 1.5
  // payout, all doubles allowed, DealerHitsSoft17 set, SplitLimit 3 and every other flag false
  // gives -0.57 - 0.2 = -0.77.
  if (!Hard11Double) subtract(0.89f);
  if (!Hard10Double) subtract(0.56f);
  if (!Hard9Double) subtract(0.14f);
  if (!DoubleAny2Cards) subtract(0.2f);
  if (DealerHitsSoft17) subtract(0.2f);
  // SplitLimit 2 subtracts 0.05, and 1 takes both steps for 0.19 in all; 0 or below takes only the
  // 0.05.
  if (SplitLimit < 3) subtract(0.05f);
  if (SplitLimit == 1) subtract(0.14f);
  if (NoHoleCard) subtract(0.13f);
  if (EarlySurrender) add(0.624f);
  if (LateSurrender) add(DeckCount <= 1 ? 0.02f : 0.07f);
  if (DoubleSplit) add(0.13f);
  if (ResplitAces) add(0.03f);
  if (Double3Plus) add(0.2f);
  if (DrawSplitAces) add(0.14f);
  return total;
}

}  // namespace ostrevin
