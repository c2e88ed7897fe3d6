/*
 * Forwards CardRiffle2's riffles to the library's shared procedures on card bunches, so a riffle
 * here takes the same random draws, pick-size draws and drop-table reads as the numbered shuffles
 * and moves the same shared cursor.
 */
#include "yaskarel/CardRiffle2.h"

#include "procedures.h"
#include "rt/arith.h"

namespace yaskarel {

using Riffles = detail::Procedures<detail::CardKind>;

std::shared_ptr<ulvarine::aBunchOfCards> CardRiffle2::RiffleTheseCardsSthru(
    const std::shared_ptr<ulvarine::aBunchOfCards>& LeftStack, const std::shared_ptr<ulvarine::aBunchOfCards>& RightStack,
    const std::optional<rt::Variant>&) {
  // The pick size is the one stored through RifflePickSize at call time; the procedure varies it
  // per pick through the library's PickManipulation.
  return Riffles::RiffleSthru(LeftStack, RightStack, pickSize_);
}

std::shared_ptr<ulvarine::aBunchOfCards> CardRiffle2::RiffleThesePicks(const std::shared_ptr<aPickOfCards2>& LeftPick,
                                                                       const std::shared_ptr<aPickOfCards2>& RightPick,
                                                                       const std::optional<rt::Variant>&) {
  return Riffles::RiffleThesePicks(rt::Need(LeftPick), rt::Need(RightPick));
}

std::shared_ptr<ulvarine::CardCollection> CardRiffle2::VRiffleTheseCards(
    const rt::Array<std::shared_ptr<ulvarine::CardCollection>>& VTier, float) {
  // The bounds are subtracted in 64 bits so the subtraction itself cannot overflow before the
  // 16-bit check; for bounds 1 to 5 the tier count is 4.
  const int16_t tiers = rt::CheckInt16(int64_t{VTier.UBound()} - VTier.LBound());
  (void)tiers;  // no tier riffle is modelled yet
  return nullptr;
}

}  // namespace yaskarel
