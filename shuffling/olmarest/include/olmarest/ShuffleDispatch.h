#pragma once
// The small classes around which a host organises a casino's hand shuffle: the dispatcher
// of shuffle codes, the descriptor of one shuffle step, a block of steps, the plug of one
// card array into another, the common interface of shuffling objects, the preferential-
// shuffle block and the placeholders for steps, canned shuffles, support and card washing.
// Turning a code into steps is not modelled: no member fills a block with descriptors.
#include <cstdint>
#include <memory>
#include <string>

#include "olmarest/Vocabulary.h"
#include "rt/array.h"
#include "rt/collection.h"
#include "rt/event.h"
#include "rt/variant.h"
#include "ulvarine/aBunchOfCards.h"

namespace olmarest {

class ShuffleDispatcher {
 public:
  // The code itself for A1Shuffle to A9Shuffle (11 to 19), the only new codes; else
  // noShuffleCode.
  ShuffleDescriptorCodes ThisIsANewShuffleCode(ShuffleDescriptorCodes ShuffleCode) const;
  // Changes nothing.
  void CreateShuffleInstructions(const rt::Variant&, ShuffleInstructionSet&) const {}
};

// One shuffle step. The lets of Operation, PreStrip and SwapQ keep 16 bits: a value
// outside raises 6 and the old value stays.
class ShuffleDescriptor {
 public:
  AShuffleStepCode Operation() const { return static_cast<AShuffleStepCode>(data_.Operation); }
  void Operation(AShuffleStepCode v);
  float Picksize() const { return data_.Picksize; }
  void Picksize(float v) { data_.Picksize = v; }
  PreStripPossibilities PreStrip() const { return static_cast<PreStripPossibilities>(data_.PreStrip); }
  void PreStrip(PreStripPossibilities v);
  SwapQConstants SwapQ() const { return static_cast<SwapQConstants>(data_.SwapQZone); }
  void SwapQ(SwapQConstants v);
  const std::string& Text() const { return data_.Text; }
  void Text(const std::string& v) { data_.Text = v; }

 private:
  SSDE_Data data_;
};

// A block of shuffle steps to execute. Nothing adds steps to it, so Execute has nothing to do.
class ShuffleInstBlock {
 public:
  void Execute();

 private:
  std::shared_ptr<rt::Collection<std::shared_ptr<ShuffleDescriptor>>> steps_;
};

// Plugs one card array into another. Both are two-dimensional arrays of card numbers whose
// row 0 holds a card (0 for none) at each position from 1 to the upper bound of the second
// dimension.
class ShuffleSlaveObject {
 public:
  // The non-zero cards of TheseCards, in their order, go before position atThisPosition
  // (capped at 150) of the non-zero cards of IntoTheseCards; the merged list is written to
  // row 0 of IntoTheseCards from position 1, and the same positions of TheseCards are
  // cleared. A position that the cards of IntoTheseCards do not reach raises 9; so does an
  // array that is not two-dimensional with a row 0, or one too short for the merged list,
  // which is found before anything is written: both arrays then keep what they held.
  void PlugTheseCards(rt::Array<int16_t>& TheseCards, rt::Array<int16_t>& IntoTheseCards, int16_t atThisPosition);
};

// The common interface of an object that shuffles cards for a host; the implementer
// supplies the bodies and raises HereAreTheShuffledCards.
class iCardShuffling {
 public:
  virtual ~iCardShuffling() = default;
  virtual std::shared_ptr<ulvarine::aBunchOfCards> GiveMeABunchOfCards() = 0;
  virtual std::shared_ptr<ulvarine::aBunchOfCards> GiveMeAllOfCards(
      const std::shared_ptr<ulvarine::aBunchOfCards>& CardsToBeShuffled) = 0;
  virtual void HereIsABunchOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>& CardsToBeShuffled) = 0;
  virtual std::shared_ptr<ulvarine::aBunchOfCards> ShuffleTheseCards(
      const std::shared_ptr<ulvarine::aBunchOfCards>& CardsToBeShuffled) = 0;
  virtual ShuffleDescriptorCodes YourShuffleCode() const = 0;

  rt::Event<const std::shared_ptr<ulvarine::aBunchOfCards>&> HereAreTheShuffledCards;
};

// The interface as a creatable object: it shuffles nothing, returns no bunch and raises
// no event.
class NoCardShuffling final : public iCardShuffling {
 public:
  std::shared_ptr<ulvarine::aBunchOfCards> GiveMeABunchOfCards() override { return nullptr; }
  std::shared_ptr<ulvarine::aBunchOfCards> GiveMeAllOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>&) override {
    return nullptr;
  }
  void HereIsABunchOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>&) override {}
  std::shared_ptr<ulvarine::aBunchOfCards> ShuffleTheseCards(const std::shared_ptr<ulvarine::aBunchOfCards>&) override {
    return nullptr;
  }
  ShuffleDescriptorCodes YourShuffleCode() const override { return ShuffleDescriptorCodes::noShuffleCode; }
};

class PrefShuffleBlock {
 public:
  int16_t CountToShuffleAt() const { return countToShuffleAt_; }
  void CountToShuffleAt(int16_t v) { countToShuffleAt_ = v; }

 private:
  int16_t countToShuffleAt_ = 0;
};

class ShuffleSupport {
 public:
  WhichPickToChoose PickShouldBe() const { return pickShouldBe_; }
  void PickShouldBe(WhichPickToChoose v) { pickShouldBe_ = v; }

 private:
  WhichPickToChoose pickShouldBe_ = static_cast<WhichPickToChoose>(0);
};

// Placeholders without members.
class ShuffleStep {};
class CannedShuffles {};
class CardWashObject {};

namespace detail {

// Card washing is not modelled: the washer counts the calls of its prepare and wash steps
// in one counter and does nothing when asked to swirl the decks. Nothing creates it.
class CardWasher {
 public:
  void PrepareTheWash() { ++calls_; }
  void WashTheCards() { ++calls_; }
  void SwirlTheDecks() {}
  int32_t Calls() const { return calls_; }

 private:
  int32_t calls_ = 0;
};

}  // namespace detail

}  // namespace olmarest
