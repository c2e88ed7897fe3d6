#pragma once
// The dealing-shoe control: a shoe on a host's window. It owns an inner dealing shoe and
// stands in for it (a host may hand the control to anything that wants a dealing shoe),
// is told of dealt cards and shuffles as a card-dealing listener, and shows a shoe
// picture and a peek window of dealt cards whose settings are its own properties.
//
// The inner shoe is made when the control reads its saved properties, or handed in through
// AssumeTheseCards; until then the members that need it raise 91. ThisCardWasDealt is the
// control's event as a dealing shoe: raised by its own deals and relayed from every deal
// the inner shoe announces, so a host hears each card once however it holds the control.
#include <cstdint>
#include <memory>
#include <string>

#include "forms/form.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "rt/event.h"
#include "tessivar/CardDisplayPanel.h"
#include "tessivar/CardPeekWindows.h"
#include "tessivar/CardShoeObject.h"
#include "ulvarine/aDealingShoe.h"

namespace tessivar {

namespace detail {
// The dealing-shoe role's CreateYourOwnShoe, kept apart from the control's own member of
// that name, which takes the deck type from its caller.
class DealingShoeRole : public ulvarine::aDealingShoe {
 public:
  void CreateYourOwnShoe(int16_t NumberOfDecks, ulvarine::TypeOfCardDeck TypeOfDecks,
                         ulvarine::BoxCardOrderPossibilities BoxOrder) final;

 protected:
  // Only the number of decks is taken: a standard shoe in box order AK_AK_KA_KA.
  virtual void CreateAShoeForTheRole(int16_t NumberOfDecks) = 0;
};
}  // namespace detail

class DealingShoe : public forms::UserControl, public detail::DealingShoeRole, public ulvarine::generic_CardDealing {
  Q_OBJECT

 public:
  explicit DealingShoe(QWidget* parent = nullptr);
  ~DealingShoe() override;

  // ---- the control's own members
  bool CardDisplayWindowVisible() const { return !peek_->isHidden(); }
  void CardDisplayWindowVisible(bool v);
  int16_t CardsInPanel() { return peek_->CardsInPanel(); }
  CardDisplayPossibilities CardsShouldDisplayAs() const { return peek_->CardsShouldDisplayAs(); }
  void CardsShouldDisplayAs(CardDisplayPossibilities v);
  CardPanelSlideDirections CardSlideDirection() const { return peek_->CardSlideDirection(); }
  void CardSlideDirection(CardPanelSlideDirections v) { peek_->CardSlideDirection(v); }
  // A new shoe of that many decks of that type, always in box order AK_AK_KA_KA: the box
  // order asked for is not used. (Through the dealing-shoe role the deck type is not used
  // either.)
  // It hides the role's member of that name on purpose (the role is reached through
  // ulvarine::aDealingShoe); bringing both into scope would make every call ambiguous.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
  void CreateYourOwnShoe(const int16_t& NumberOfDecks, const ulvarine::TypeOfCardDeck& TypeOfDecks,
                         const ulvarine::BoxCardOrderPossibilities& BoxOrder);
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
  std::shared_ptr<ulvarine::playCard> GiveMeTheFirstCard() { return peek_->GiveMeTheFirstCard(); }
  std::shared_ptr<ulvarine::playCard> GiveMeTheLastCard() { return peek_->GiveMeTheLastCard(); }
  std::shared_ptr<ulvarine::playCard> GiveMeTheSpecificCard(const int16_t& RequestedCard) {
    return peek_->GiveMeTheSpecificCard(RequestedCard);
  }
  void thedealingshoe_goDealACard() { goDealACard(); }
  // The control's place in its container (the container's scale).
  int16_t Height();
  void Height(int16_t v);
  int16_t Left();
  void Left(int16_t v);
  int16_t Top();
  void Top(int16_t v);
  int16_t Width();
  void Width(int16_t v);
  // Shows the card in the peek window.
  void HereIsACard(const std::shared_ptr<ulvarine::playCard>& ThisCard) { peek_->HereIsACard(ThisCard); }
  int16_t MaximumCardsInWindow() const { return peek_->MaximumCardsInPanel(); }
  void MaximumCardsInWindow(int16_t v);
  void ResetYourSelf() { peek_->ResetYourSelf(); }
  uint32_t ShoeCardColor() const { return shoe_->ShoeCardColor(); }
  void ShoeCardColor(uint32_t v) { shoe_->ShoeCardColor(v); }
  bool SpinButtonVisibility() const { return peek_->SpinButtonVisibility(); }
  void SpinButtonVisibility(bool v) { peek_->SpinButtonVisibility(v); }
  bool ThereAreCardsLeftToDeal();
  std::string WindowCaption() const { return peek_->PanelCaption(); }
  void WindowCaption(const std::string& v) { peek_->PanelCaption(v); }
  bool WindowIsEmpty() { return peek_->PanelIsEmpty(); }
  bool WindowIsFull() { return peek_->PanelIsFull(); }
  bool WindowIsNotEmpty() { return peek_->PanelIsNotEmpty(); }
  int16_t WindowSize() const { return peek_->WindowSize(); }
  // 0 is ignored; 2 to 13 goes to the peek window, which is then shown; any other value
  // beeps.
  void WindowSize(int16_t v);

  // ---- the dealing-shoe role: forwarded to the inner shoe
  void ANewRoundHasOccured() override { Inner().ANewRoundHasOccured(); }
  void ANewShoeHasOccured() override { Inner().ANewShoeHasOccured(); }
  void AppendThisBunchOfCardsToOurCards(const std::shared_ptr<ulvarine::iCardStack>& ThisBunch) override {
    Inner().AppendThisBunchOfCardsToOurCards(ThisBunch);
  }
  std::shared_ptr<ulvarine::aBunchOfCards> AssumeTheseCards() override { return Inner().AssumeTheseCards(); }
  // The object becomes the inner shoe; one that is no dealing shoe raises 13 and the
  // inner shoe stays.
  void AssumeTheseCards(const std::shared_ptr<ulvarine::aBunchOfCards>& TheseCards) override;
  ulvarine::BoxCardOrderPossibilities BoxCardOrder() const override { return Inner().BoxCardOrder(); }
  int16_t CardsDealtFromShoe() const override { return Inner().CardsDealtFromShoe(); }
  int16_t CardsDealtFromShoeOverall() const override { return Inner().CardsDealtFromShoeOverall(); }
  int16_t CardsInShoe() const override { return Inner().CardsInShoe(); }
  int16_t CardsLeftInShoe() const override { return Inner().CardsLeftInShoe(); }
  void CreateASpanish21Shoe(int16_t NumberOfDecks) override { Inner().CreateASpanish21Shoe(NumberOfDecks); }
  // Then the peek window is asked to hold one card.
  void CreateAStandardShoe(int16_t NumberOfDecks) override;
  std::shared_ptr<ulvarine::playCard> DealACard() override { return Inner().DealACard(); }
  int16_t DeckCount() const override { return Inner().DeckCount(); }
  std::shared_ptr<ulvarine::aBunchOfCards> GimmeTheCards() override { return Inner().GimmeTheCards(); }
  void GiveMeAnArrayOfCards(rt::Array<int16_t>& ReturnCardArray) override {
    Inner().GiveMeAnArrayOfCards(ReturnCardArray);
  }
  std::shared_ptr<ulvarine::aBunchOfCards> GiveMeYourBunchOfCards() override { return Inner().GiveMeYourBunchOfCards(); }
  // Deals the top card (DealACard) and raises ThisCardWasDealt with it; an empty shoe
  // raises it with no card. The card is not shown in the peek window.
  void goDealACard() override;
  void HereIsABunchOfCards(const std::shared_ptr<ulvarine::aShoeOfCards>& newBunchOfCards) override {
    Inner().HereIsABunchOfCards(newBunchOfCards);
  }
  void HereIsAShoeOfCards(const std::shared_ptr<ulvarine::aShoeOfCards>& NewShoe) override {
    Inner().HereIsAShoeOfCards(NewShoe);
  }
  int16_t NumberOfCards() const override { return Inner().NumberOfCards(); }
  std::shared_ptr<ulvarine::playCard> PEEKat(int16_t WhichCard) override { return Inner().PEEKat(WhichCard); }
  ulvarine::CardBackColor ShoeColor() const override { return Inner().ShoeColor(); }
  std::shared_ptr<ulvarine::aBunchOfCards> TakeCardsOffTheTop(int16_t ThisManyCards) override {
    return Inner().TakeCardsOffTheTop(ThisManyCards);
  }

  // ---- the card-dealing listener role
  // Shows the card in the peek window; no event.
  void aCardWasDealt(const std::shared_ptr<ulvarine::playCard>& CardDealtWas) override { HereIsACard(CardDealtWas); }
  // Raises the control's aShuffleOccured; which shuffle is not passed on.
  void aShuffleOccured(ulvarine::ShuffleOccurancePossibilities WhichShuffle) override;

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;
  // Lets the inner shoe go.
  void Terminate() override;

 signals:
  void ShoeWasClicked();
  void aShuffleOccured();

 protected:
  void CreateAShoeForTheRole(int16_t NumberOfDecks) override;

 private:
  static const forms::PropertyTable<DealingShoe>& Properties();
  ulvarine::aDealingShoe& Inner() const;
  void UseInner(std::shared_ptr<ulvarine::aDealingShoe> shoe);
  void Announce(const char* name) { emit PropertyChanged(QString::fromLatin1(name)); }

  CardPeek3Window* peek_;
  CardShoeObject* shoe_;
  std::shared_ptr<ulvarine::aDealingShoe> theDealingShoe_;
  rt::Connection relay_;
};

// The library's hidden form: never shown, made on first use, dropped by the process reset.
// It carries one dealing-shoe control, read as its design holds it.
class GamingCardObjects : public forms::Form {
  Q_OBJECT

 public:
  static GamingCardObjects& Instance();
  DealingShoe& DealingShoeObject() const { return *dealingShoeObject_; }

 private:
  GamingCardObjects();
  DealingShoe* dealingShoeObject_;
};

// The library's one dealing shoe, placed where the caller asks: every call hands out the
// same control of the hidden form, moved (Top, Left, Height, Width in that order).
namespace FactoryDealingShoe {
DealingShoe* newDealingShoe(const int16_t& Top, const int16_t& Left, const int16_t& Height, const int16_t& Width);
}

class DealingShoeFactory {
 public:
  DealingShoe* newDealingShoe(const int16_t& Top, const int16_t& Left, const int16_t& Height, const int16_t& Width) {
    return FactoryDealingShoe::newDealingShoe(Top, Left, Height, Width);
  }
};

}  // namespace tessivar
