/*
 * Keeps four stacks of like cards, one per suit numbered 1 to 4, behind a header caption, a
 * designer card, a spin counter and a vertical suit panel. The suit property is stored in tens,
 * and dividing it by ten picks the current stack, so 30 works on stack 3. Turning the counter
 * makes or destroys cards in the current stack by the difference from the last accepted count.
 * Adding or taking cards emits CardsWereJustCreated or CardsWereJustRemoved with the suit and a
 * count, and count changes re-enable the designer card when the current stack holds a card.
 */
#include "tessivar/LikeCardStack.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/font.h"
#include "tessivar/VisualCardObject.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "visualcard.h"

namespace tessivar {

namespace {

using ulvarine::CardCountObjectPossibilities;
using ulvarine::CardCountSuitPossibilities;

// Caption per card value: value 1 takes entry 0 and value 13 takes entry 12.
const char* const kCaptions[] = {"Ace's",  "Two's", "Three's", "Four's",  "Five's", "Six's", "Seven's",
                                 "Eight's", "Nine's", "Ten's",  "Jack's", "Queen's", "King's"};

}  // namespace

LikeCardStack::LikeCardStack(QWidget* parent) : forms::UserControl(parent) {
  ScaleMode(forms::ScaleUnits::Pixels);
  resize(forms::SizeTwips(kWidthTwips, kHeightTwips));

  CardLabel_ = forms::Make<forms::Label>(this, "CardLabel", {0, 0, kWidthTwips, 375});
  CardLabel_->Caption("?????");
  CardLabel_->Alignment(forms::LabelAlignment::Center);
  CardLabel_->Font(forms::StdFont::Create("Comic Sans MS", 12, true));

  DisplayPanel_ = forms::Make<forms::Panel3D>(this, "DisplayPanel", {0, 420, 1530, 1845});
  DisplayPanel_->BevelWidth(2);
  DesignerCard_ = detail::MakeVisualCard(DisplayPanel_, "DesignerCard", {285, 75, 960, 1350});
  DesignerCard_->ReadProperties(forms::PropertyBag());
  // The counter keeps its own 1500 x 360 twips, so it stands one pixel in from either side.
  SpinCounter_ = forms::Make<fenmorrow::SpinCounter>(DisplayPanel_, "SpinCounter", {15, 1455, 1500, 360});
  SpinCounter_->ReadProperties(forms::PropertyBag());

  SuitPanel_ = forms::Make<VerticalSuitPanel>(this, "SuitPanel", {1530, 405, VerticalSuitPanel::kWidthTwips,
                                                                    VerticalSuitPanel::kHeightTwips});

  // The counter's changes, the suit panel's choice and clicks on the designer card reach this
  // control's handlers of the same names.
  connect(SpinCounter_, &fenmorrow::SpinCounter::CounterValueHasChanged, this, &LikeCardStack::CounterValueHasChanged);
  connect(SuitPanel_, &VerticalSuitPanel::SuitSelectionChanged, this, &LikeCardStack::SuitSelectionChanged);
  connect(DesignerCard_, &VisualCardObject::WasClicked, this, &LikeCardStack::WasClicked);
}

LikeCardStack::~LikeCardStack() = default;

// Maps suits 1 to 4 onto slots 0 to 3 of stacks_ and makes an empty stack on first use. Any other
// suit raises SubscriptOutOfRange before anything is touched, including the 0 that currentSuit_
// holds while suit_ is below 10.
ulvarine::aBunchOfLikeCards& LikeCardStack::Stack(int32_t suit) {
  if (suit < 1 || suit > 4) rt::Raise(rt::err::SubscriptOutOfRange);
  auto& s = stacks_[static_cast<size_t>(suit - 1)];
  if (!s) s = std::make_unique<ulvarine::aBunchOfLikeCards>();
  return *s;
}

// ---------------------------------------------------------------- properties

void LikeCardStack::CardStackIs(CardStackValuePossibilities v) {
  // The raw value goes to the designer card and then names the header, so 12 shows the Queen's
  // caption.
  cardStackIs_ = static_cast<int32_t>(v);
  DesignerCard_->Value(static_cast<ilvestra::DisplayCardValues>(cardStackIs_));
  Announce("CardStackIs");
  SetTheCaption();
}

void LikeCardStack::HeaderIsVisible(bool v) {
  headerIsVisible_ = v;
  CardLabel_->setVisible(v);
  Announce("HeaderIsVisible");
}

void LikeCardStack::Suit(LikeCardSuitPossibilities v) {
  DesignerCard_->Suit(static_cast<ilvestra::DisplaySuitValues>(v));
  DesignerCard_->Value(static_cast<ilvestra::DisplayCardValues>(cardStackIs_));
  suit_ = static_cast<int32_t>(v);
  // Integer division picks the stack: 20 and 29 both give stack 2.
  currentSuit_ = suit_ / 10;
  Announce("Suit");
}

int16_t LikeCardStack::Value() const { return SpinCounter_->CounterValue(); }

void LikeCardStack::Value(int16_t v) {
  // Set first, so that the counter's own change report finds nothing to make or drop.
  counterValue_ = v;
  SpinCounter_->CounterValue(v);
  // A value the counter refused must not become the count that later turns start from.
  counterValue_ = SpinCounter_->CounterValue();
  // The enabled state follows the stack count, which the counter's change report may have just
  // altered.
  UpdateTheCardsEnabled();
}

void LikeCardStack::CardSuitPanel(SuitSelectionPanelPossibilities v) {
  cardSuitPanel_ = static_cast<int32_t>(v);
  forms::Extender suitPanel(*SuitPanel_), displayPanel(*DisplayPanel_);
  // 0 hides the suit panel. 1 puts it at the left and moves the display panel to 50. 2 puts it at
  // 102 with the display panel at the left edge. Any other value is stored but leaves the layout
  // alone.
  switch (cardSuitPanel_) {
    case 0: suitPanel.Visible(false); break;
    case 1:
      suitPanel.Left(0);
      suitPanel.Visible(true);
      displayPanel.Left(50);
      break;
    case 2:
      suitPanel.Left(102);
      suitPanel.Visible(true);
      displayPanel.Left(0);
      break;
    default: break;
  }
}

// ---------------------------------------------------------------- cards

std::shared_ptr<ulvarine::playCard> LikeCardStack::GiveMeACard() {
  auto card = Stack(currentSuit_).GiveMeACard();
  // One card is reported removed from the current suit once the stack has handed its card over.
  emit CardsWereJustRemoved(static_cast<CardCountSuitPossibilities>(currentSuit_),
                            static_cast<CardCountObjectPossibilities>(1));
  return card;
}

void LikeCardStack::HereIsACard(int16_t theSuit, const std::shared_ptr<ulvarine::playCard>& card) {
  Stack(theSuit).HereIsACard(card);
  emit CardsWereJustCreated(static_cast<CardCountSuitPossibilities>(theSuit),
                            static_cast<CardCountObjectPossibilities>(1));
}

int16_t LikeCardStack::NumberOfCards(int16_t ThisSuit) { return Stack(ThisSuit).NumberOfCards(); }

void LikeCardStack::LoadYourData() {
  for (int32_t suit = 1; suit <= 4; ++suit) {
    // Each stack returns how many cards it loaded, and that number is emitted for its suit.
    int16_t n = Stack(suit).LoadYourSelf();
    emit CardsWereJustCreated(static_cast<CardCountSuitPossibilities>(suit), static_cast<CardCountObjectPossibilities>(n));
  }
  UpdateTheCardsEnabled();
}

void LikeCardStack::SaveYourData() {
  for (int32_t suit = 1; suit <= 4; ++suit) Stack(suit).SaveYourSelf();
}

void LikeCardStack::CounterValueHasChanged(int16_t NewCounterValue) {
  // The difference from the last accepted count is taken in 32 bits so it cannot wrap before
  // rt::CheckInt16 narrows it. Going from 3 to 5 makes two cards, going from 5 to 1 destroys four,
  // and an equal value does nothing.
  int16_t d = rt::CheckInt16(int32_t{NewCounterValue} - int32_t{counterValue_});
  if (d >= 1) Stack(currentSuit_).MakeManyCards(d);
  else if (d < 0) Stack(currentSuit_).DestroyManyCards(static_cast<int16_t>(-d));
  // Recording the new count makes the next difference relative to this one.
  counterValue_ = NewCounterValue;
  UpdateTheCardsEnabled();
}

void LikeCardStack::UpdateTheCardsEnabled() {
  // A suit of 0 means no stack is chosen, and Stack(0) would raise.
  if (suit_ == 0) return;
  DesignerCard_->Enabled(Stack(currentSuit_).NumberOfCards() >= 1);
}

void LikeCardStack::SetTheCaption() {
  // Values outside 1 to 13 leave the caption as it was, such as the initial question marks.
  if (cardStackIs_ >= 1 && cardStackIs_ <= 13) CardLabel_->Caption(kCaptions[cardStackIs_ - 1]);
}

// ---------------------------------------------------------------- life cycle

void LikeCardStack::ApplyAmbientColours() {
  forms::AmbientProperties a = Ambient();
  ForeColor(a.ForeColor);
  BackColor(a.BackColor);
  CardLabel_->ForeColor(a.ForeColor);
  CardLabel_->BackColor(a.BackColor);
}

void LikeCardStack::AmbientChanged(const std::string& PropertyName) {
  (void)PropertyName;
  ApplyAmbientColours();
}

void LikeCardStack::InitProperties() { ApplyAmbientColours(); }

// The current folder is left as it is: the faces are fetched inside Stuff by the visual
// card itself, and other libraries resolve their relative paths from the current folder.
const forms::PropertyTable<LikeCardStack>& LikeCardStack::Properties() {
  using T = LikeCardStack;
  // Built once on first call and shared by every control. Only the Value setter goes through the
  // public setter and so drives the counter. The other setters store fields alone and leave the
  // caption and enabled state to ReadProperties. Suit defaults to 30, so currentSuit_ starts at 3.
  static const auto table =
      forms::PropertyTable<T>()
          .Add<int16_t>("Value", 0, [](const T& c) { return c.counterValue_; }, [](T& c, int16_t v) { c.Value(v); })
          .Add<int32_t>("Suit", 30, [](const T& c) { return c.suit_; },
                        [](T& c, int32_t v) {
                          c.suit_ = v;
                          c.currentSuit_ = v / 10;
                        })
          .Add<int32_t>("CardStackIs", 1, [](const T& c) { return c.cardStackIs_; },
                        [](T& c, int32_t v) { c.cardStackIs_ = v; })
          .Add<bool>("HeaderIsVisible", true, [](const T& c) { return c.headerIsVisible_; },
                     [](T& c, bool v) { c.headerIsVisible_ = v; });
  return table;
}

void LikeCardStack::ReadProperties(const forms::PropertyBag& PropBag) {
  Properties().Read(*this, PropBag);

  // The control's index in its array identifies its stacks. Each suit's stack is given that index
  // and its default for the index and suit.
  const int16_t index = Extender().Index();
  for (int16_t suit = 1; suit <= 4; ++suit) {
    ulvarine::aBunchOfLikeCards& stack = Stack(suit);
    stack.StackID(index);
    stack.SetYourDefault(index, suit);
  }
  // Caption, colours and enabled state are refreshed here because the table's setters do not
  // refresh them.
  SetTheCaption();
  ApplyAmbientColours();
  UpdateTheCardsEnabled();
}

void LikeCardStack::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

void LikeCardStack::Terminate() {
  // Drops all four stacks; a later Stack call makes fresh empty ones.
  for (auto& s : stacks_) s.reset();
}

}  // namespace tessivar
