/*
 * Shows playing cards in a captioned panel as a row of up to 13 fixed pictures. HereIsACard draws
 * each new card into the picture numbered as its place in a one-based collection, which is made on
 * first use. When the panel is full, the oldest card is dropped and the rest are redrawn. The card
 * limit and the display mode drive LayOut, which sets the panel's width from a per-count table and
 * places, shows and hides the pictures. Reading saved properties lays out again.
 */
#include "tessivar/CardDisplayPanel.h"

#include <algorithm>
#include <cmath>

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/font.h"
#include "rt/msgbox.h"

namespace tessivar {

namespace {

constexpr int kCardWidthTwips = 1215;
constexpr int kCardHeightTwips = 1455;
constexpr int kFirstCardLeftTwips = 120;
constexpr int kCardTopTwips = 180;
constexpr int kMinimumCards = 2;
constexpr int kMostCards = 13;

// Panel widths in twips for limits 2 to 13, with the limit minus 2 as the index: a limit of 2
// gives 2280 overlapping and 2220 side by side.
constexpr std::array<int16_t, 12> kOverlapWidths = {2280, 2985, 3705, 4405, 5105, 5795,
                                                    6495, 7210, 7900, 8615, 9315, 10020};
constexpr std::array<int16_t, 12> kSideBySideWidths = {2220, 2925, 3645, 4345, 5045, 5735,
                                                       6435, 7150, 7840, 8555, 9235, 9920};

bool InRange(int16_t n) { return n >= kMinimumCards && n <= kMostCards; }

}  // namespace

int16_t CardDisplayPanel::TableWidthTwips(CardDisplayPossibilities mode, int16_t n) {
  if (!InRange(n)) return 0;
  const auto& table = mode == CardDisplayPossibilities::panelCardsOverlap ? kOverlapWidths : kSideBySideWidths;
  return table[static_cast<size_t>(n - kMinimumCards)];
}

CardDisplayPanel::CardDisplayPanel(QWidget* parent) : forms::UserControl(parent) {
  panelCardBufferDisplay_ =
      forms::Make<forms::Panel3D>(this, "panelCardBufferDisplay", {0, 0, kWidthTwips, kHeightTwips});
  panelCardBufferDisplay_->Font(forms::StdFont::Create("Comic Sans MS", 8.25f));
  // The cards cover the middle of the panel; the caption sits in the strip below them.
  panelCardBufferDisplay_->CaptionAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  panelCardBufferDisplay_->Caption(kDesignCaption);
  // Card 0 is part of the design and never used.
  forms::Make(VisualCardObject, 0, panelCardBufferDisplay_, {0, 300, kCardWidthTwips, kCardHeightTwips});
  for (int16_t k = 1; k <= kMostCards; ++k) {
    // Card k starts 700 twips right of card k minus 1, so card 13 sits at 8520.
    cardLeft_[static_cast<size_t>(k)] = kFirstCardLeftTwips + 700.0 * (k - 1);
    forms::Make(VisualCardObject, k, panelCardBufferDisplay_,
                {kFirstCardLeftTwips + 700 * (k - 1), kCardTopTwips, kCardWidthTwips, kCardHeightTwips});
  }
  for (auto& [index, card] : VisualCardObject) {
    int16_t i = index;
    // The index is copied so that each picture's click message names its own position.
    connect(card, &ilvestra::VisualCardObject::WasClicked, this, [i] {
      rt::MsgBox("Playing Card was Clicked: " + std::to_string(i), rt::MsgButtons::OKOnly, rt::MsgIcon::None,
                 "Tessivar");
    });
  }
  resize(panelCardBufferDisplay_->size());
}

CardDisplayPanel::~CardDisplayPanel() = default;

ulvarine::aBunchOfCards& CardDisplayPanel::Cards() {
  // Made on first use and again after Terminate, so callers always get a collection.
  if (!cards_) cards_ = std::make_shared<ulvarine::BunchOfCards>();
  return *cards_;
}

// ---------------------------------------------------------------- cards

int16_t CardDisplayPanel::CardsInPanel() { return Cards().NumberOfCards(); }

std::shared_ptr<ulvarine::playCard> CardDisplayPanel::GiveMeTheFirstCard() { return Cards().Item(1); }

std::shared_ptr<ulvarine::playCard> CardDisplayPanel::GiveMeTheLastCard() {
  return Cards().Item(Cards().NumberOfCards());
}

std::shared_ptr<ulvarine::playCard> CardDisplayPanel::GiveMeTheSpecificCard(int16_t RequestedCard) {
  std::shared_ptr<ulvarine::playCard> card = Cards().Item(RequestedCard);
  // Only picture RequestedCard is hidden; the other pictures keep what they showed, though the
  // collection's later cards move down one index.
  VisualCardObject(RequestedCard).setVisible(false);
  Cards().Remove(RequestedCard);
  return card;
}

void CardDisplayPanel::Draw(int16_t k, const ulvarine::playCard& card) {
  VisualCardObject(k).MakeThisCardA(card.DisplayValue(), card.Suit());
}

void CardDisplayPanel::HereIsACard(const std::shared_ptr<ulvarine::playCard>& ThisCard) {
  rt::Need(ThisCard.get());
  if (PanelIsFull()) {
    // When full, the oldest card (index 1) goes and the pictures from 1 on are redrawn with the
    // cards that remain: with a limit of 13, cards 2 to 13 move into pictures 1 to 12 and the new
    // card takes picture 13.
    RemoveTheTopCard();
    for (int16_t k = 1; k <= Cards().NumberOfCards(); ++k) Draw(k, *Cards().Item(k));
  }
  // The index is taken before appending, so it names the first free picture; raising that picture
  // puts it above the ones before it.
  auto k = static_cast<int16_t>(Cards().NumberOfCards() + 1);
  ilvestra::VisualCardObject& picture = VisualCardObject(k);
  Draw(k, *ThisCard);
  picture.raise();
  picture.setVisible(true);
  Cards().HereIsACard(ThisCard);
}

bool CardDisplayPanel::PanelIsEmpty() { return Cards().NumberOfCards() == 0; }
bool CardDisplayPanel::PanelIsNotEmpty() { return Cards().NumberOfCards() != 0; }
bool CardDisplayPanel::PanelIsFull() { return Cards().NumberOfCards() >= maximumCardsInPanel_; }

void CardDisplayPanel::ResetYourSelf() {
  // A new empty collection replaces the old one; the pictures are placed again but not redrawn.
  cards_ = std::make_shared<ulvarine::BunchOfCards>();
  LayOut();
}

void CardDisplayPanel::RemoveTheTopCard() { Cards().Remove(1); }

// ---------------------------------------------------------------- settings

void CardDisplayPanel::CardsShouldDisplayAs(CardDisplayPossibilities v) {
  cardsShouldDisplayAs_ = v;
  Announce("CardsShouldDisplayAs");
}

void CardDisplayPanel::CardSlideDirection(CardPanelSlideDirections v) {
  cardSlideDirection_ = v;
  Announce("CardSlideDirection");
}

void CardDisplayPanel::MaximumCardsInPanel(int16_t v) {
  // 0 is ignored silently and values outside 2 to 13 beep; unlike WindowSize this does not lay
  // out.
  if (v == 0) return;
  if (!InRange(v)) {
    rt::Beep();
    return;
  }
  maximumCardsInPanel_ = v;
  Announce("MaximumCardsInPanel");
}

void CardDisplayPanel::PanelCaption(const std::string& v) {
  panelCardBufferDisplay_->Caption(v);
  Announce("PanelCaption");
}

void CardDisplayPanel::WindowSize(int16_t v) {
  if (v == 0) return;
  if (!InRange(v)) {
    rt::Beep();
    return;
  }
  // Shares the card limit with MaximumCardsInPanel, but announces itself and lays out at once.
  maximumCardsInPanel_ = v;
  Announce("WindowSize");
  LayOut();
  // The control's inner scale is its pixels, so its scale width is the panel's width
  // already.
}

// ---------------------------------------------------------------- layout

void CardDisplayPanel::LayOut() {
  const int16_t n = maximumCardsInPanel_;
  const auto mode = cardsShouldDisplayAs_;
  const bool overlap = mode == CardDisplayPossibilities::panelCardsOverlap;
  const bool sideBySide = mode == CardDisplayPossibilities::panelCardsAreSideToSide;
  if (overlap || sideBySide) {
    // The table is in twips; the panel and the control take it in whole pixels.
    int pixels = InRange(n) ? TableWidthTwips(mode, n) / forms::kTwipsPerPixel : panelCardBufferDisplay_->width();
    forms::detail::SetGeometryNow(panelCardBufferDisplay_, QRect(0, 0, pixels, panelCardBufferDisplay_->height()));
    forms::detail::SetGeometryNow(this, QRect(pos(), QSize(pixels, height())));
  }
  // Card 1 always starts at the first left, and its visibility is left as it is.
  cardLeft_[1] = kFirstCardLeftTwips;
  VisualCardObject(1).move(static_cast<int>(std::lround(cardLeft_[1] / forms::kTwipsPerPixel)),
                           VisualCardObject(1).y());
  for (int16_t k = 2; k <= n; ++k) {
    ilvestra::VisualCardObject& card = VisualCardObject(k);
    auto i = static_cast<size_t>(k);
    double width = forms::Extender(card).Width();
    // Each left follows from the one before: with a card 1215 twips wide, card 2 starts at 849
    // when overlapping (0.6 of a width) and at 1335 side by side. In any other mode, the lefts
    // from the constructor or the last layout stay.
    if (overlap) cardLeft_[i] = 0.6 * width + cardLeft_[i - 1];
    else if (sideBySide) cardLeft_[i] = width + cardLeft_[i - 1];
    card.move(static_cast<int>(std::lround(cardLeft_[i] / forms::kTwipsPerPixel)), card.y());
    card.setVisible(true);
  }
  // Pictures past the limit are hidden; the max keeps the start at 1 even for a negative limit
  // read from saved properties.
  for (int16_t k = static_cast<int16_t>(std::max<int>(n + 1, 1)); k <= kMostCards; ++k)
    VisualCardObject(k).setVisible(false);
}

// ---------------------------------------------------------------- saved properties

const forms::PropertyTable<CardDisplayPanel>& CardDisplayPanel::Properties() {
  // Read and written in this order; the maximum is read without its range test.
  static const auto* table = [] {
    auto* t = new forms::PropertyTable<CardDisplayPanel>();
    t->Add<int16_t>(
        "MaximumCardsInPanel", 13, [](const CardDisplayPanel& c) { return c.maximumCardsInPanel_; },
        [](CardDisplayPanel& c, int16_t v) { c.maximumCardsInPanel_ = v; });
    t->Add<int32_t>(
        "CardsShouldDisplayAs", 1,
        [](const CardDisplayPanel& c) { return static_cast<int32_t>(c.cardsShouldDisplayAs_); },
        [](CardDisplayPanel& c, int32_t v) { c.cardsShouldDisplayAs_ = static_cast<CardDisplayPossibilities>(v); });
    t->Add<int32_t>(
        "CardSlideDirection", 0,
        [](const CardDisplayPanel& c) { return static_cast<int32_t>(c.cardSlideDirection_); },
        [](CardDisplayPanel& c, int32_t v) { c.cardSlideDirection_ = static_cast<CardPanelSlideDirections>(v); });
    // The caption's setter goes straight to the panel, so reading it announces nothing.
    t->Add<std::string>(
        "PanelCaption", "", [](const CardDisplayPanel& c) { return c.PanelCaption(); },
        [](CardDisplayPanel& c, std::string v) { c.panelCardBufferDisplay_->Caption(v); });
    return t;
  }();
  return *table;
}

void CardDisplayPanel::ReadProperties(const forms::PropertyBag& PropBag) {
  Properties().Read(*this, PropBag);
  // Laying out after the read makes the saved limit and mode take effect.
  LayOut();
}

void CardDisplayPanel::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

// Drops the collection; the next Cards call makes a new empty one, while the pictures keep their
// drawings.
void CardDisplayPanel::Terminate() { cards_.reset(); }

}  // namespace tessivar
