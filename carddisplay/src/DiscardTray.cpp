/*
 * Draws a discard tray as a coloured bar whose height tracks how full the tray is, and lets the
 * user or an automatic player place a yellow cut card with a scroll bar and cut the discards
 * there. The cards live in a lazily created aDiscardTrayOfCards, and each path that adds cards
 * ends in CardsArrived, which resets the scroll range to the discard count and redraws. The cut
 * card moves through PositionTheCutCardAt, which also peeks at the discard under it when peeking
 * is set to 1. Cut hands the cut cards back either as a bunch or as a list of card indexes,
 * depending on sendBack_. SetTheBar raises settingTheBar_ while it changes the scroll bar, so the
 * bar's own change events don't move the card.
 */
#include "tessivar/DiscardTray.h"

#include <QMouseEvent>
#include <algorithm>

#include "ebbrith/MathSubs.h"
#include "forms/design.h"
#include "forms/extender.h"
#include "forms/units.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/format.h"
#include "rt/msgbox.h"
#include "rt/pump.h"
#include "rt/random.h"

namespace tessivar {

namespace {

// Pixel-to-twip factor: the bar's top and height fields are kept in pixels and multiplied by this
// when the bar is moved.
constexpr int kTwips = forms::kTwipsPerPixel;
// Eight decks fill the bar to its design height; fewer decks give a proportionally shorter bar.
constexpr int16_t kDecksAtFullHeight = 8;
constexpr int16_t kCardsInADeck = 52;

// Smaller of two 16-bit values, taken from the shared math helper.
int16_t Lesser(int16_t a, int16_t b) { return ebbrith::MathSubs().LesserOfTheTwo(a, b); }

// The bar in the palette colour numbered `colour` (a number outside the palette raises 5),
// its caption in black or white, whichever reads on that colour.
void ColourTheBar(forms::Label& bar, int16_t colour) {
  const uint32_t back = forms::QBColor(colour);
  bar.BackColor(back);
  bar.ForeColor(forms::ReadableTextOn(back, 0x80000012u));
}

// The fixed cut of each listed automatic player type: the offset, and the direction from
// the present cut position (0: none, the offset is the position).
struct PlayerCut {
  int16_t type;
  int16_t offset;
  int16_t direction;
};
// Searched by AIPlayerType in AIPlayerCutsTheCards; a type not listed here cuts at a random place.
constexpr PlayerCut kPlayerCuts[] = {{1, 45, 0},  {2, 6, 0},   {3, 38, 0},   {4, 4, 0},   {48, 24, 0},
                                     {5, 30, 1},  {13, 42, 1}, {16, 36, -1}, {26, 18, -1}};

}  // namespace

DiscardTray::DiscardTray(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(kWidthTwips, kHeightTwips));
  DiscardTray_ = forms::Make<forms::Label>(
      this, "DiscardTray", {60, kBarDesignTop * kTwips, 870, kBarDesignHeight * kTwips});
  DiscardTray_->ToolTipText("Discarded Cards - Click here for Stats");
  DiscardTray_->Alignment(forms::LabelAlignment::Center);
  DiscardTraySide_ = forms::Make<forms::Line>(this, "DiscardTraySide", {0, 0, 0, 0});
  DiscardTraySide_->SetPoints(15, 150, 15, 1710);
  DiscardTrayBottom_ = forms::Make<forms::Line>(this, "DiscardTrayBottom", {0, 0, 0, 0});
  DiscardTrayBottom_->SetPoints(15, 1710, 915, 1710);
  YellowCutCard_ = forms::Make<forms::Label>(this, "YellowCutCard", {30, 0, 900, 195});
  YellowCutCard_->Caption("^^^^^^^^^^^");
  YellowCutCard_->BackColor(0x0000FFFFu);
  YellowCutCard_->Alignment(forms::LabelAlignment::Center);
  YellowCutCard_->ToolTipText("Move yellow-card with the Scroll-Bar (at Right)");
  YellowCutCard_->setVisible(false);
  scrlCutCard_ = forms::Make<forms::ScrollBar>(this, "scrlCutCard", {960, 150, 255, 1560});
  scrlCutCard_->Orientation(Qt::Vertical);
  scrlCutCard_->setVisible(false);
  imagePeekCard_ = forms::Make<forms::Image>(this, "imagePeekCard", {1290, 150, 960, 1350});
  CutDisplayCard_ = forms::Make<VisualCardObject>(this, "CutDisplayCard", {1290, 150, 960, 1350});
  CutDisplayCard_->setVisible(false);
  labelCutpoint_ = forms::Make<forms::Label>(this, "labelCutpoint", {1290, 1560, 480, 225});
  // Placeholder captions; PositionTheCutCardAt and UpdateTheExtraLabels replace them when the
  // labels are used.
  labelCutpoint_->Caption("999");
  labelCutpoint_->setVisible(false);
  labelDeckCount_ = forms::Make<forms::Label>(this, "labelDeckCount", {1290, 1800, 960, 225});
  labelDeckCount_->Caption("N-Decks");
  labelDeckCount_->ToolTipText("# of Decks in play at this table...");
  labelDeckCount_->setVisible(false);
  cmdCutCards_ = forms::Make<forms::CommandButton>(this, "cmdCutCards", {60, 1800, 1140, 375});
  cmdCutCards_->Caption("Cut Cards");
  cmdCutCards_->ToolTipText("Move Yellow card, then Click here!");

  // What the user's own acts (a click, a scroll) raise, such as a peek at a discard the
  // tray no longer holds, goes to the run time's report of unhandled errors.
  connect(cmdCutCards_, &forms::CommandButton::Click, this, [this] { Cut(); });
  connect(DiscardTray_, &forms::Label::Click, this, &DiscardTray::WasClicked);
  connect(imagePeekCard_, &forms::Image::Click, this, [this] { TogglePeekOption(); });
  // Moving the scroll bar repositions the cut card, except while SetTheBar is changing the bar
  // itself.
  auto scrolled = [this] {
    if (settingTheBar_) return;
    int16_t pos = scrlCutCard_->Value();
    PositionTheCutCardAt(pos);
  };
  connect(scrlCutCard_, &forms::ScrollBar::Change, this, scrolled);
  connect(scrlCutCard_, &forms::ScrollBar::Scroll, this, scrolled);

  // Starts red. The bar bottom and design height are recorded before the first draw because
  // DrawTheTray grows the bar upward from barBottom_.
  DeckColor(DiscardTrayColorPossibilities::theDiscardsAreRed);
  barBottom_ = static_cast<int16_t>(kBarDesignTop + kBarDesignHeight);
  designBarHeight_ = kBarDesignHeight;
  DrawTheTray();
}

DiscardTray::~DiscardTray() = default;

ulvarine::aDiscardTrayOfCards& DiscardTray::Tray() {
  // Created on first use, so a tray exists even before any cards arrive; it is created again if
  // used after Terminate.
  if (!tray_) tray_ = std::make_shared<ulvarine::aDiscardTrayOfCards>();
  return *tray_;
}

// ---------------------------------------------------------------- drawing

void DiscardTray::DrawTheTray() {
  // When zoomed, or when no deck count is known, the bar is scaled to eight decks; otherwise it is
  // scaled to deckCount_ decks.
  const int16_t decks = zoomFactor_ || deckCount_ == 0 ? kDecksAtFullHeight : deckCount_;
  const int16_t capacity = rt::Mul16(decks, kCardsInADeck);
  if (zoomFactor_) {
    barHeight_ = 100;
  } else {
    // The fill percent is capped at 100 and then scaled by decks/8. For example, 2 decks (104
    // cards) holding 52 discards give 50 percent and a bar height of 2/8*50 = 12.5, which rt::CInt
    // rounds.
    int16_t percent = Lesser(rt::CInt(static_cast<double>(DiscardCount()) / capacity * 100), 100);
    barHeight_ = rt::CInt(static_cast<double>(decks) / kDecksAtFullHeight * percent);
  }
  // The bar grows upward from its design bottom.
  const int top = barBottom_ + 3 - barHeight_;
  forms::MoveTwips(*DiscardTray_, DiscardTray_->x() * kTwips, top * kTwips, DiscardTray_->width() * kTwips,
                   barHeight_ * kTwips);
  ColourTheBar(*DiscardTray_, deckColor_);
  // The deck caption is written only when asked for; otherwise the bar keeps whatever caption it
  // already has.
  if (displayNumberOfDecks_) DiscardTray_->Caption(" (" + rt::Format(decks, "0") + kBarTag);
  DiscardTray_->setVisible(true);
}

void DiscardTray::CardsArrived() {
  // Status 1 marks a tray with cards, which CutTheCards and PeekAtTheDiscards check before they
  // offer the cut card.
  trayStatus_ = 1;
  discardCount_ = Tray().NumberOfCards();
  // The deck count follows the discards; the discard count stays as it is.
  deckCount_ = rt::IntDiv16(discardCount_, kCardsInADeck);
  // The bar's range becomes 1 to the discard count, and its present position is kept if it still
  // fits. For example, 130 discards give a deck count of 2 and a range of 1..130.
  SetTheBar(1, discardCount_, scrlCutCard_->Value());
  DrawTheTray();
}

void DiscardTray::SetTheBar(int16_t min, int16_t max, int16_t value) {
  // The flag mutes the scroll handlers while the range and value change, and it is cleared on both
  // normal and exceptional exit.
  settingTheBar_ = true;
  try {
    scrlCutCard_->Min(min);
    scrlCutCard_->Max(max);
    // The value is clamped even when min and max arrive reversed, as with the range 1..0 of an
    // empty tray.
    int16_t lo = std::min(min, max), hi = std::max(min, max);
    scrlCutCard_->Value(std::clamp(value, lo, hi));
  } catch (...) {
    settingTheBar_ = false;
    throw;
  }
  settingTheBar_ = false;
}

// ---------------------------------------------------------------- cut card

void DiscardTray::PositionTheCutCardAt(int16_t& pos) {
  // In simulation mode the bar is hidden, and so is the cut card below.
  DiscardTray_->setVisible(!simulationMode_);
  // pos is taken by reference and may be changed here, so callers such as CutTheCardsAt and
  // AIPlayerCutsTheCards go on with the adjusted value.
  if (pos == Tray().NumberOfCards()) {
    // A cut at the last discard is taken at four fifths of them instead.
    pos = rt::CInt(pos * 0.8);
    cutPosition_ = pos;
  } else {
    cutPosition_ = pos;
    if (displayDecks_ > 1) {
      // The marker row is pos divided by half the display decks, and at least 1. For example, pos
      // 40 with 8 display decks gives 40/4 = 10.
      markerRow_ = rt::IntDiv16(pos, rt::IntDiv16(displayDecks_, 2));
      if (markerRow_ == 0) markerRow_ = 1;
    }
  }
  labelCutpoint_->Caption(rt::Format(pos, "000"));
  PeekAtTheDiscardAt(pos);
  // The cut card's top is the marker row, in pixels turned to twips, scaled by the display decks
  // over eight.
  const double topTwips = static_cast<double>(markerRow_) * kTwips * displayDecks_ / kDecksAtFullHeight;
  forms::Extender(*YellowCutCard_).Top(static_cast<float>(topTwips));
  YellowCutCard_->raise();
  YellowCutCard_->setVisible(!simulationMode_);
  float pause = 0.05f;
  // A short pause after each move, taken through the shared delay timer.
  rt::LibraryDelayTimer("tessivar").Delay(pause);
}

void DiscardTray::PeekAtTheDiscardAt(int16_t pos) {
  // Only peek setting 1 shows the discard under the cut card.
  if (peekATDiscards_ != 1) return;
  peekedCard_ = Tray().Item(pos);
  const ulvarine::playCard& card = rt::Need(peekedCard_);
  // The card is drawn from its raw value modulo 100 and its suit, and the peek image takes the
  // resulting picture.
  CutDisplayCard_->MakeThisCardA(rt::Mod16(card.RawValue(), 100), card.Suit());
  imagePeekCard_->Picture(CutDisplayCard_->ActualPicture());
}

void DiscardTray::ApplyThePeekPictureRule() {
  // Settings other than 0 and 1 leave the image's visibility as it is.
  if (peekATDiscards_ == 0) imagePeekCard_->setVisible(false);
  else if (peekATDiscards_ == 1) imagePeekCard_->setVisible(true);
}

void DiscardTray::CenterYourself() {
  const int16_t min = scrlCutCard_->Min(), max = scrlCutCard_->Max();
  // Midpoint of the present range; for example, 1..130 gives 1 + 64 = 65. The bar is moved with
  // its handlers muted, and the card is then placed directly.
  int16_t middle = rt::Add16(min, rt::IntDiv16(rt::Sub16(max, min), 2));
  SetTheBar(min, max, middle);
  PositionTheCutCardAt(middle);
}

// -1 and 1 pass through unchanged; 0 draws -1 or 1 at random, retrying while the draw is 0; any
// other value gives 0.
int16_t DiscardTray::CutCardPlacementDirection(int16_t& WhichWayToGo) {
  switch (WhichWayToGo) {
    case -1: return -1;
    case 1: return 1;
    case 0: {
      int16_t d = 0;
      while (d == 0) d = rt::LibraryRandom("tessivar").Get().RandomBetween(-1, 1);
      return d;
    }
    default: return 0;
  }
}

void DiscardTray::EnableTheCutCard() {
  SetTheBar(1, DiscardCount(), scrlCutCard_->Value());
  scrlCutCard_->setVisible(true);
}

void DiscardTray::FinishManualCutCard() {
  scrlCutCard_->setVisible(false);
  cmdCutCards_->setVisible(false);
  labelCutpoint_->setVisible(false);
  labelDeckCount_->setVisible(false);
  YellowCutCard_->setVisible(false);
}

void DiscardTray::PrepareForManualCutCard() {
  // Order matters here: the range is set before the card is centred in it, and the extra labels
  // are refreshed last.
  EnableTheCutCard();
  YellowCutCard_->setVisible(true);
  CenterYourself();
  cmdCutCards_->setVisible(true);
  // Outside simulation mode the cut button becomes the default button.
  if (!simulationMode_) cmdCutCards_->Default(true);
  UpdateTheExtraLabels();
}

void DiscardTray::CutTheCards() {
  // With cards in the tray, the manual cut is set up and the card is then moved from the centre to
  // position 1; otherwise the cut controls are hidden.
  if (trayStatus_ == 1) {
    PrepareForManualCutCard();
    int16_t top = 1;
    SetTheBar(scrlCutCard_->Min(), scrlCutCard_->Max(), top);
    PositionTheCutCardAt(top);
  } else {
    FinishManualCutCard();
  }
  ApplyThePeekPictureRule();
}

void DiscardTray::CutTheCardsAt(int16_t& thisPosition) {
  // PositionTheCutCardAt may change the position before the cut uses cutPosition_.
  PositionTheCutCardAt(thisPosition);
  Cut();
}

void DiscardTray::Cut() {
  // The cut always happens at cutPosition_; what is sent out depends on sendBack_.
  Tray().CutTheCards(cutPosition_);
  switch (sendBack_) {
    case DiscardTraySendBackPossibilities::SendBackActualCards: {
      auto cards = Tray().GiveMeYourBunchOfCards();
      emit TheseCardsHaveBeenCut(cards, cutPosition_);
      break;
    }
    case DiscardTraySendBackPossibilities::SendBackCardIndexes: {
      // Each card the tray enumerates after the cut adds its shoe index to the list. The tray is
      // then emptied through GiveMeYourBunchOfCards, whose result is dropped, and the list is
      // released after the signal.
      indexList_ = std::make_shared<ulvarine::aBunchOfCardIndexes>();
      for (const auto& card : Tray().NewEnum())
        indexList_->HereIsACardIndex(static_cast<ulvarine::CardIndexPossibilities>(rt::Need(card).CardInShoe()));
      Tray().GiveMeYourBunchOfCards();
      auto list = indexList_;
      emit HereAreTheCardCutIndexes(list);
      indexList_.reset();
      break;
    }
    default: break;  // the cut stays in the tray
  }
}

void DiscardTray::AIPlayerCutsTheCards(int16_t& AIPlayerType) {
  // A listed type cuts at its fixed place: either the offset alone, or the present cut position
  // plus one step and the offset. For example, type 16 with cutPosition_ 50 gives 50 - 1 + 36 =
  // 85.
  for (const PlayerCut& c : kPlayerCuts) {
    if (c.type != AIPlayerType) continue;
    int16_t at = c.offset;
    if (c.direction != 0) {
      int16_t d = c.direction;
      at = rt::Add16(rt::Add16(cutPosition_, CutCardPlacementDirection(d)), c.offset);
    }
    CutTheCardsAt(at);
    return;
  }
  // Unlisted types cut at random; for example, 100 discards draw a position between 10 and 90.
  const int16_t count = DiscardCount();
  int16_t at;
  // Ten discards or fewer leave no room for ten on either side: the cut is drawn among
  // the discards themselves (the top one when there are none).
  if (count > 10) at = rt::LibraryRandom("tessivar").Get().RandomBetween(10, rt::Sub16(count, 10));
  else if (count >= 1) at = rt::LibraryRandom("tessivar").Get().RandomBetween(1, count);
  else at = 1;
  CutTheCardsAt(at);
}

// ---------------------------------------------------------------- the cards

std::shared_ptr<ulvarine::aBunchOfCards> DiscardTray::GiveMeYourBunchOfCards() {
  return Tray().GiveMeYourBunchOfCards();
}

void DiscardTray::HereAreSomeCards(const std::shared_ptr<ulvarine::iCardStack>& MyBunchOfCards) {
  // Each of the three ways cards arrive passes them to the tray object and then runs CardsArrived
  // to refresh the counts, the scroll range and the bar.
  Tray().AppendThisBunchOfCardsToOurCards(MyBunchOfCards);
  CardsArrived();
}

void DiscardTray::HereIsABunchOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>& MyBunchOfCards) {
  Tray().AssumeTheseCards(MyBunchOfCards);
  CardsArrived();
}

void DiscardTray::HereIsACard(const std::shared_ptr<ulvarine::playCard>& ThisCard) {
  Tray().HereIsACard(ThisCard);
  CardsArrived();
}

// ---------------------------------------------------------------- settings

void DiscardTray::AdvancedDisplayOptions(DiscardTrayAdvancedDisplayPossibilities v) {
  advancedDisplayOptions_ = rt::CheckInt16(static_cast<int32_t>(v));
  UpdateTheExtraLabels();
}

void DiscardTray::UpdateTheExtraLabels() {
  // 0 hides both extra labels, 1 shows the deck count, and 2 shows the cut position label.
  switch (advancedDisplayOptions_) {
    case 0:
      labelDeckCount_->setVisible(false);
      labelCutpoint_->setVisible(false);
      break;
    case 1:
      // For example, a deck count of 6 reads "6-Deck".
      labelDeckCount_->Caption(rt::Format(deckCount_, "0") + "-Deck");
      labelDeckCount_->raise();
      labelDeckCount_->setVisible(true);
      break;
    // Option 2 only shows the cut label; it leaves the deck count label as option 1 may have left
    // it.
    case 2: labelCutpoint_->setVisible(true); break;
    default: break;
  }
}

void DiscardTray::DeckColor(DiscardTrayColorPossibilities v) {
  // The colour is applied to the bar before it is stored, so a number outside the palette leaves
  // deckColor_ as it was.
  const int16_t colour = rt::CheckInt16(static_cast<int32_t>(v));
  ColourTheBar(*DiscardTray_, colour);
  deckColor_ = colour;
  Announce("DeckColor");
}

void DiscardTray::DeckCount(int16_t v) {
  deckCount_ = v;
  // Caps the stored discard count at that many full decks (2 decks cap it at 104), then redraws.
  discardCount_ = Lesser(discardCount_, rt::Mul16(v, kCardsInADeck));
  DrawTheTray();
}

// Always read from the tray itself, not from discardCount_.
int16_t DiscardTray::DiscardCount() { return Tray().NumberOfCards(); }

void DiscardTray::DiscardCount(int16_t) {
  // This setter only shows a message box and never changes the count.
  rt::MsgBox("DiscardCount is RDOnly!", rt::MsgButtons::OKOnly, rt::MsgIcon::None, "Tessivar");
}

void DiscardTray::DisplayNumberOfDecks(bool v) {
  displayNumberOfDecks_ = v;
  DrawTheTray();
}

void DiscardTray::PeekATDiscards(DiscardPEEKPossibilities v) {
  peekATDiscards_ = rt::CheckInt16(static_cast<int32_t>(v));
  // Any setting but 0 shows the peek image, and the announcement and the picture rule then follow.
  imagePeekCard_->setVisible(peekATDiscards_ != 0);
  Announce("PeekATDiscards");
  ApplyThePeekPictureRule();
}

void DiscardTray::PeekAtTheDiscards() {
  if (peekATDiscards_ == 1) {
    if (trayStatus_ == 1) {
      scrlCutCard_->setVisible(true);
      YellowCutCard_->setVisible(true);
      int16_t top = 1;
      SetTheBar(scrlCutCard_->Min(), scrlCutCard_->Max(), top);
      PositionTheCutCardAt(top);
    } else {
      scrlCutCard_->setVisible(false);
      YellowCutCard_->setVisible(false);
    }
  }
  ApplyThePeekPictureRule();
}

void DiscardTray::TogglePeekOption() {
  // Flips between not allowed and allowed, then shows or hides the cut card to match.
  PeekATDiscards(peekATDiscards_ == 0 ? DiscardPEEKPossibilities::DiscardPEEKIsAllowed
                                      : DiscardPEEKPossibilities::DiscardPEEKIsNotAllowed);
  PeekAtTheDiscards();
}

void DiscardTray::ZoomFactor(bool v) {
  zoomFactor_ = v;
  // Zooming shows eight display decks; unzoomed, the display follows deckCount_ as it is now.
  // Nothing is redrawn here.
  displayDecks_ = v ? kDecksAtFullHeight : deckCount_;
}

// ---------------------------------------------------------------- host

void DiscardTray::FollowTheHost() {
  // Takes the host's background and text colours.
  forms::AmbientProperties a = Ambient();
  BackColor(a.BackColor);
  ForeColor(a.ForeColor);
}

void DiscardTray::AmbientChanged(const std::string& PropertyName) {
  // Only a change in the host's colours is followed.
  if (PropertyName == "BackColor" || PropertyName == "ForeColor") FollowTheHost();
}

void DiscardTray::mouseReleaseEvent(QMouseEvent* e) {
  // Only a click on the control itself: the bar reports its own.
  const QPoint at = e->position().toPoint();
  if (e->button() == Qt::LeftButton && rect().contains(at) && !childAt(at)) emit WasClicked();
  forms::UserControl::mouseReleaseEvent(e);
}

// ---------------------------------------------------------------- saved properties

const forms::PropertyTable<DiscardTray>& DiscardTray::Properties() {
  // The deck and discard counts default to what the tray holds now, so they are saved
  // only when they differ from it.
  static const auto* table = [] {
    auto* t = new forms::PropertyTable<DiscardTray>();
    // DeckColor defaults to 4 and PeekATDiscards to 0. Reading them goes through the public
    // setters, so their announcements and redraws run.
    t->Add<int16_t>(
        "DeckColor", 4, [](const DiscardTray& c) { return c.deckColor_; },
        [](DiscardTray& c, int16_t v) { c.DeckColor(static_cast<DiscardTrayColorPossibilities>(v)); });
    t->AddWithDefaultOf<int16_t>(
        "DeckCount", [](const DiscardTray& c) { return c.deckCount_; },
        [](const DiscardTray& c) { return c.deckCount_; }, [](DiscardTray& c, int16_t v) { c.DeckCount(v); });
    // Reading DiscardCount writes the stored field directly, bypassing the message box of the
    // public setter; the value saved comes from the tray.
    t->AddWithDefaultOf<int16_t>(
        "DiscardCount", [](const DiscardTray& c) { return const_cast<DiscardTray&>(c).DiscardCount(); },
        [](const DiscardTray& c) { return const_cast<DiscardTray&>(c).DiscardCount(); },
        [](DiscardTray& c, int16_t v) { c.discardCount_ = v; });
    t->Add<int16_t>(
        "PeekATDiscards", 0, [](const DiscardTray& c) { return c.peekATDiscards_; },
        [](DiscardTray& c, int16_t v) { c.PeekATDiscards(static_cast<DiscardPEEKPossibilities>(v)); });
    return t;
  }();
  return *table;
}

// New instances take their colours from the host.
void DiscardTray::InitProperties() { FollowTheHost(); }

void DiscardTray::ReadProperties(const forms::PropertyBag& PropBag) {
  Properties().Read(*this, PropBag);
  // Redrawn after reading so the bar shows the loaded colour and deck count.
  DrawTheTray();
}

void DiscardTray::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

void DiscardTray::Terminate() {
  // Drops the held card objects; Tray() creates a new tray if it is used afterwards.
  peekedCard_.reset();
  indexList_.reset();
  tray_.reset();
}

}  // namespace tessivar
