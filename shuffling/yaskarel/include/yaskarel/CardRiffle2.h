#pragma once
// A dealer's straight-through riffle: two stacks are fed a pick at a time into the left
// and the right hand, and each pair of picks is riffled by letting cards fall alternately
// from the bottoms of the two picks in small drops. Cards move, never copied. The drop
// sizes come from the library's one PickManipulation, read in turn by every riffle of the
// library; so a riffle's outcome depends on the riffles before it.
#include <cstdint>
#include <memory>
#include <optional>

#include "rt/array.h"
#include "rt/variant.h"
#include "ulvarine/aBunchOfCards.h"
#include "yaskarel/Vocabulary.h"
#include "yaskarel/aPickOfCards2.h"

namespace yaskarel {

class CardRiffle2 {
 public:
  // Stored only.
  AllowableIntertwines IntertwinePossibilities() const { return intertwine_; }
  void IntertwinePossibilities(AllowableIntertwines v) { intertwine_ = v; }
  WhichPickToChoose PickShouldBe() const { return pickShouldBe_; }
  void PickShouldBe(WhichPickToChoose v) { pickShouldBe_ = v; }
  // The nominal number of cards in each pick of RiffleTheseCardsSthru; any value is stored.
  PickSizePossibilities RifflePickSize() const { return pickSize_; }
  void RifflePickSize(PickSizePossibilities v) { pickSize_ = v; }

  // While both stacks hold cards: a pick of RifflePickSize give or take two off the top of
  // each (two draws each, left first), riffled with RiffleThesePicks onto the bottom of
  // the result; then the rest of the left stack, then of the right one. Both stacks end
  // empty. A pick size that can never take a card (below -1) would riffle forever: raises 5
  // before any draw. withIntertwine is not used.
  std::shared_ptr<ulvarine::aBunchOfCards> RiffleTheseCardsSthru(
      const std::shared_ptr<ulvarine::aBunchOfCards>& LeftStack,
      const std::shared_ptr<ulvarine::aBunchOfCards>& RightStack,
      const std::optional<rt::Variant>& withIntertwine = std::nullopt);
  // One draw of the first side (-1 left, 1 right, 0 neither), then, while either pick holds
  // cards, a drop of the next half-deck drop size off the bottom of the current side's pick
  // (all it holds when fewer), sides alternating. Both picks end empty. withIntertwine is
  // not used.
  std::shared_ptr<ulvarine::aBunchOfCards> RiffleThesePicks(const std::shared_ptr<aPickOfCards2>& LeftPick,
                                                            const std::shared_ptr<aPickOfCards2>& RightPick,
                                                            const std::optional<rt::Variant>& withIntertwine = std::nullopt);
  // No tier riffle is modelled: reads the number of tiers (which must fit 16 bits),
  // returns no collection and changes nothing.
  std::shared_ptr<ulvarine::CardCollection> VRiffleTheseCards(
      const rt::Array<std::shared_ptr<ulvarine::CardCollection>>& VTier, float TierPickSize);
  // No zone shuffle is modelled: returns no collection and changes nothing.
  std::shared_ptr<ulvarine::CardCollection> VShuffleTheseCards(const std::shared_ptr<ulvarine::CardCollection>&,
                                                               int16_t) {
    return nullptr;
  }

 private:
  AllowableIntertwines intertwine_ = AllowableIntertwines::Perfect;
  WhichPickToChoose pickShouldBe_ = static_cast<WhichPickToChoose>(0);
  PickSizePossibilities pickSize_ = PickSizePossibilities::noPickCards;
};

}  // namespace yaskarel
