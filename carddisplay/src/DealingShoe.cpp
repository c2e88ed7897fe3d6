/*
 * Wraps a shared dealing-shoe object in a control that shows a shoe picture beside a hidden peek
 * window of dealt cards. UseInner swaps the wrapped shoe and re-wires its dealt-card event, so
 * each card the shoe deals is raised again by this control. ReadProperties applies the saved
 * settings and then installs a new DealingShoeOfCards, so Inner() needs either it or
 * AssumeTheseCards to have run first. The display setters forward to the peek window and announce
 * the property change. A single lazily built form hosts one shared control, which the factory
 * repositions and hands out.
 */
#include "tessivar/DealingShoe.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/msgbox.h"
#include "library.h"

namespace tessivar {

using ulvarine::BoxCardOrderPossibilities;
using ulvarine::TypeOfCardDeck;

namespace {

// The design: the shoe picture at the left, the peek window of dealt cards beside it.
constexpr int kPeekLeftTwips = CardShoeObject::kWidthTwips + 75;
// Peek window size in twips; the constructor sizes the control to the peek window's right edge and
// height.
constexpr int kPeekWidthTwips = 9870;
constexpr int kPeekHeightTwips = 1800;

}  // namespace

// Role entry point: the deck type and card order arguments are dropped, and CreateAShoeForTheRole
// builds a standard 52-card shoe with the fixed order.
void detail::DealingShoeRole::CreateYourOwnShoe(int16_t NumberOfDecks, TypeOfCardDeck, BoxCardOrderPossibilities) {
  CreateAShoeForTheRole(NumberOfDecks);
}

DealingShoe::DealingShoe(QWidget* parent) : forms::UserControl(parent) {
  shoe_ = forms::Make<CardShoeObject>(this, "CardShoeObject", {0, 0, CardShoeObject::kWidthTwips,
                                                               CardShoeObject::kHeightTwips});
  peek_ = forms::Make<CardPeek3Window>(this, "CardPeekWindow", {kPeekLeftTwips, 0, kPeekWidthTwips, kPeekHeightTwips});
  // Read with an empty property bag, so the peek window takes its own defaults before it is
  // hidden.
  peek_->ReadProperties(forms::PropertyBag());
  peek_->setVisible(false);
  connect(shoe_, &CardShoeObject::ShoeWasClicked, this, &DealingShoe::ShoeWasClicked);
  // The width spans the shoe picture, the 75-twip gap and the peek window; the height is the peek
  // window's, not the shoe picture's.
  resize(forms::SizeTwips(kPeekLeftTwips + kPeekWidthTwips, kPeekHeightTwips));
}

// Dropping the relay means the wrapped shoe no longer calls back into this control once it is
// destroyed.
DealingShoe::~DealingShoe() { relay_.Disconnect(); }

// Every call to the wrapped shoe passes through here.
ulvarine::aDealingShoe& DealingShoe::Inner() const { return rt::Need(theDealingShoe_); }

void DealingShoe::UseInner(std::shared_ptr<ulvarine::aDealingShoe> shoe) {
  // Disconnect first so a replaced shoe stops relaying; passing null, as Terminate does, leaves
  // the control with no shoe and no relay.
  relay_.Disconnect();
  theDealingShoe_ = std::move(shoe);
  if (theDealingShoe_)
    relay_ = theDealingShoe_->ThisCardWasDealt().Connect(
        [this](const std::shared_ptr<ulvarine::playCard>& card) { ThisCardWasDealt().Raise(card); });
}

// ---------------------------------------------------------------- the control's members

void DealingShoe::CardDisplayWindowVisible(bool v) {
  peek_->setVisible(v);
  Announce("CardDisplayWindowVisible");
}

void DealingShoe::CardsShouldDisplayAs(CardDisplayPossibilities v) {
  peek_->CardsShouldDisplayAs(v);
  Announce("CardsShouldDisplayAs");
}

// The order argument is ignored and the shoe is always built in AK_AK_KA_KA order, while the deck
// count and type are passed through.
void DealingShoe::CreateYourOwnShoe(const int16_t& NumberOfDecks, const TypeOfCardDeck& TypeOfDecks,
                                    const BoxCardOrderPossibilities&) {
  Inner().CreateYourOwnShoe(NumberOfDecks, TypeOfDecks, BoxCardOrderPossibilities::AK_AK_KA_KA);
}

// Position and size go through the extender and are converted to 16 bits with rt::CInt.
int16_t DealingShoe::Height() { return rt::CInt(Extender().Height()); }
void DealingShoe::Height(int16_t v) { Extender().Height(v); }
int16_t DealingShoe::Left() { return rt::CInt(Extender().Left()); }
void DealingShoe::Left(int16_t v) { Extender().Left(v); }
int16_t DealingShoe::Top() { return rt::CInt(Extender().Top()); }
void DealingShoe::Top(int16_t v) { Extender().Top(v); }
int16_t DealingShoe::Width() { return rt::CInt(Extender().Width()); }
void DealingShoe::Width(int16_t v) { Extender().Width(v); }

void DealingShoe::MaximumCardsInWindow(int16_t v) {
  peek_->MaximumCardsInPanel(v);
  Announce("MaximumCardsInWindow");
}

// True when the wrapped shoe holds at least one card.
bool DealingShoe::ThereAreCardsLeftToDeal() { return Inner().NumberOfCards() >= 1; }

// Zero does nothing; a size outside 2..13 beeps and changes nothing; otherwise the peek window is
// resized and shown. For example, 5 shows a five-card window, while 14 only beeps.
void DealingShoe::WindowSize(int16_t v) {
  if (v == 0) return;
  if (v < 2 || v > 13) {
    rt::Beep();
    return;
  }
  peek_->WindowSize(v);
  peek_->setVisible(true);
}

// ---------------------------------------------------------------- the dealing-shoe role

void DealingShoe::AssumeTheseCards(const std::shared_ptr<ulvarine::aBunchOfCards>& TheseCards) {
  // Only a dealing shoe can be assumed; any other bunch raises a type mismatch before the current
  // shoe is touched.
  auto shoe = std::dynamic_pointer_cast<ulvarine::aDealingShoe>(TheseCards);
  if (!shoe) rt::Raise(rt::err::TypeMismatch);
  UseInner(std::move(shoe));
}

void DealingShoe::CreateAStandardShoe(int16_t NumberOfDecks) {
  Inner().CreateAStandardShoe(NumberOfDecks);
  // After a standard shoe is built, the peek window is cut down to one card.
  peek_->MaximumCardsInPanel(1);
}

void DealingShoe::CreateAShoeForTheRole(int16_t NumberOfDecks) {
  Inner().CreateYourOwnShoe(NumberOfDecks, TypeOfCardDeck::Standard52CardDeck, BoxCardOrderPossibilities::AK_AK_KA_KA);
}

// Deals through this control's own DealACard and raises the dealt-card event with the result.
void DealingShoe::goDealACard() {
  const auto card = DealACard();
  ThisCardWasDealt().Raise(card);
}

// The kind of shuffle is dropped and only the bare signal is emitted.
void DealingShoe::aShuffleOccured(ulvarine::ShuffleOccurancePossibilities) { emit aShuffleOccured(); }

// ---------------------------------------------------------------- saved properties

const forms::PropertyTable<DealingShoe>& DealingShoe::Properties() {
  // Built once on first use and never freed; each entry gives the saved name, its default and a
  // getter/setter pair.
  static const auto* table = [] {
    auto* t = new forms::PropertyTable<DealingShoe>();
    t->Add<int16_t>(
        "MaximumCardsInWindow", 13, [](const DealingShoe& c) { return c.MaximumCardsInWindow(); },
        [](DealingShoe& c, int16_t v) { c.MaximumCardsInWindow(v); });
    t->Add<int32_t>(
        "CardsShouldDisplayAs", 1, [](const DealingShoe& c) { return static_cast<int32_t>(c.CardsShouldDisplayAs()); },
        [](DealingShoe& c, int32_t v) { c.CardsShouldDisplayAs(static_cast<CardDisplayPossibilities>(v)); });
    t->Add<bool>(
        "CardDisplayWindowVisible", false, [](const DealingShoe& c) { return c.CardDisplayWindowVisible(); },
        [](DealingShoe& c, bool v) { c.CardDisplayWindowVisible(v); });
    return t;
  }();
  return *table;
}

void DealingShoe::ReadProperties(const forms::PropertyBag& PropBag) {
  Properties().Read(*this, PropBag);
  // The shoe is replaced after the read, so every read, including the constructor-time reads with
  // an empty bag, leaves the control with a new DealingShoeOfCards.
  UseInner(std::make_shared<ulvarine::DealingShoeOfCards>());
}

void DealingShoe::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

void DealingShoe::Terminate() { UseInner(nullptr); }

// ---------------------------------------------------------------- the factory

GamingCardObjects::GamingCardObjects() {
  // The form holds one dealing shoe, placed at its origin and given its default properties.
  dealingShoeObject_ = Place<DealingShoe>("DealingShoeObject", 0, 0);
  dealingShoeObject_->ReadProperties(forms::PropertyBag());
}

GamingCardObjects& GamingCardObjects::Instance() {
  // The form is created on the first request and kept in shared state; later calls return the same
  // one.
  auto& form = detail::State().gamingCardObjects;
  if (!form) form.reset(new GamingCardObjects());
  return *form;
}

DealingShoe* FactoryDealingShoe::newDealingShoe(const int16_t& Top, const int16_t& Left, const int16_t& Height,
                                                const int16_t& Width) {
  // Every call returns the same shared control, moved and sized to the given values, so earlier
  // callers see the change too.
  DealingShoe& shoe = GamingCardObjects::Instance().DealingShoeObject();
  shoe.Top(Top);
  shoe.Left(Left);
  shoe.Height(Height);
  shoe.Width(Width);
  return &shoe;
}

}  // namespace tessivar
