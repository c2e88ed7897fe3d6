/*
 * Draws the card input hopper and feeds its cards out one at a time. InputACardsFile loads a deck
 * file into cards_. GiveNCardsToShelfMechanism then piles a batch of diagonal lines on the shelf
 * drawing, and for each card takes the top card, slides the moving-card line out and emits
 * HereIsACard. HopperBlock is the weight block, a label and four frame lines recoloured together;
 * each batch steps it left by 40 twips per card. The count label is refreshed from cards_ after
 * each change, so NumberOfCardsInHopper and ShowCount need a file to have been taken in first.
 */
#include "nembrook/CardInputHopper.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "library.h"
#include "rt/error.h"
#include "rt/format.h"
#include "rt/msgbox.h"
#include "ulvarine/CardPersistence.h"

namespace nembrook {

namespace {
// Makes a child line of parent from (x1, y1) to (x2, y2) with the given border width and colour.
forms::Line* MakeLine(QWidget* parent, float x1, float y1, float x2, float y2, int16_t width, uint32_t colour) {
  auto* l = new forms::Line(parent);
  l->BorderWidth(width);
  l->BorderColor(colour);
  l->SetPoints(x1, y1, x2, y2);
  return l;
}

constexpr uint32_t kBlack = 0x00000000u;
// Height in twips of the moving-card line: Slide keeps both ends at this y, so only the line's x
// range changes.
constexpr float kCardLineY = 1480;
}  // namespace

// ---------------------------------------------------------------- HopperBlock

HopperBlock::HopperBlock(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1665, 720));
  labelWeightBlock_ = forms::Make<forms::Label>(this, "labelWeightBlock", {600, 45, 1010, 620});
  labelWeightBlock_->BackColor(kBlack);
  // The frame lines are keyed 1 to 4 in the array so that HopperBlockColor can recolour all of
  // them with the label.
  lineWeightBlockFrame.Add(1, MakeLine(this, 0, 680, 600, 0, 5, kBlack));
  lineWeightBlockFrame.Add(2, MakeLine(this, 680, 20, 1600, 20, 5, kBlack));
  lineWeightBlockFrame.Add(3, MakeLine(this, 1600, 80, 1600, 720, 5, kBlack));
  lineWeightBlockFrame.Add(4, MakeLine(this, 0, 680, 1600, 680, 5, kBlack));
}

uint32_t HopperBlock::HopperBlockColor() const { return labelWeightBlock_->BackColor(); }

// The getter reports the label's colour, and this setter keeps the frame lines matching it.
void HopperBlock::HopperBlockColor(uint32_t v) {
  labelWeightBlock_->BackColor(v);
  for (auto& [index, line] : lineWeightBlockFrame) line->BorderColor(v);
}

// ---------------------------------------------------------------- CardInputHopper

CardInputHopper::CardInputHopper(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(5250, 1920));
  BackColor(0x00808080u);

  auto* side1 = forms::Make(SidePanel, 1, this, {560, 1500, 3375, 270});
  auto* side2 = forms::Make(SidePanel, 2, this, {3900, 740, 1215, 1040});
  side1->BackColor(kBlack);
  side2->BackColor(kBlack);

  DiagonalCardsOnShelf_ = forms::Make<DiagCardsOnShelf>(this, "DiagonalCardsOnShelf", {2500, 300, 1935, 1215});
  HopperWeightBlock_ = forms::Make<HopperBlock>(this, "HopperWeightBlock", {3360, 800, 1695, 700});

  // The wheel starts at fill style 7, and Wait flips it between 6 and 7 to show it turning. Any
  // other style would stop the flip.
  shapeHopperWheel_ = forms::Make<forms::Shape>(this, "shapeHopperWheel", {260, 970, 555, 495});
  shapeHopperWheel_->ShapeNumber(forms::Shape::kCircle);
  shapeHopperWheel_->BackOpaque(true);
  shapeHopperWheel_->BackColor(0x000040C0u);
  shapeHopperWheel_->FillColor(0x00004080u);
  shapeHopperWheel_->FillStyle(7);

  optionCardFeederWheel_ = forms::Make<forms::OptionButton>(this, "optionCardFeederWheel", {440, 1120, 220, 220});
  optionCardFeederWheel_->BackColor(0x000040C0u);
  // The feeder-wheel button starts selected, and a click on it only beeps.
  optionCardFeederWheel_->Value(true);
  connect(optionCardFeederWheel_, &QAbstractButton::clicked, this, [] { rt::Beep(); });

  labelCardCount_ = forms::Make<forms::Label>(this, "labelCardCount", {4240, 260, 795, 405});
  labelCardCount_->Caption("NNN");
  labelCardCount_->Alignment(forms::LabelAlignment::Center);
  labelCardCount_->BorderStyle(1);
  labelCardCount_->Font(forms::StdFont::Create("Comic Sans MS", 14.25f));

  // The moving card is a line at kCardLineY running from x 0 to 1000. Slide moves it along that
  // height.
  MovingCard_ = MakeLine(this, 0, kCardLineY, 1000, kCardLineY, 2, 0x000000FFu);
  MovingCard_->setObjectName("MovingCard");

  // Nine outline segments, each given as x1, y1, x2, y2 in twips. Segment 0 is drawn 1 wide and
  // the others 4 wide.
  const float outline[9][4] = {{1540, 880, 4120, 700},  {540, 920, 1500, 920},   {1500, 920, 2420, 1420},
                               {2420, 1420, 3420, 1480}, {3420, 1440, 4140, 720}, {540, 920, 540, 1800},
                               {5140, 720, 5140, 1800}, {4140, 720, 5140, 720},  {540, 1800, 5140, 1800}};
  for (int16_t i = 0; i <= 8; ++i) {
    const float* o = outline[i];
    HopperOutline.Add(i, MakeLine(this, o[0], o[1], o[2], o[3], i == 0 ? 1 : 4, 0x80000008u));
  }

  // The push block is created hidden, and nothing in this file shows it.
  HopperPushBlock_ = forms::Make<forms::Shape>(this, "HopperPushBlock", {3860, 920, 495, 560});
  HopperPushBlock_->ShapeNumber(forms::Shape::kRoundedSquare);
  HopperPushBlock_->FillStyle(5);
  HopperPushBlock_->hide();
}

void CardInputHopper::ReadProperties(const forms::PropertyBag& PropBag) {
  (void)PropBag;
  // In user mode the moving card stays hidden until GiveNCardsToShelfMechanism shows it for the
  // first slide.
  if (Ambient().UserMode) MovingCard_->hide();
}

int16_t CardInputHopper::NumberOfCardsInHopper() const { return rt::Need(cards_).NumberOfCards(); }

// The count is formatted with three digits, so 52 shows as 052.
void CardInputHopper::ShowCount() { labelCardCount_->Caption(rt::Format(NumberOfCardsInHopper(), "000")); }

void CardInputHopper::InputACardsFile(int16_t NumberofDecks) {
  // Only 4 or 5 decks choose a file name. Any other count keeps the previous fileName_; if that is
  // empty, no file is loaded and cards_ is left as it was.
  if (NumberofDecks == 4) fileName_ = "King4DeckOrder1.Cards";
  else if (NumberofDecks == 5) fileName_ = "King5DeckOrder1.Cards";
  emit CardsFileNameIs(fileName_);
  if (!fileName_.empty()) {
    cards_ = std::make_shared<ulvarine::aCardsFile>();
    // The shared file is closed on a failed read too, so the next take-in opens its own file.
    ulvarine::SharedCardFileScope file(fileName_);
    cards_->LoadYourSelf();
  }
  // A count of 209 or 261 is cut to 208 or 260. Remove(n) takes the card at position n, the last
  // one, just as Remove(1) takes the top.
  int16_t n = NumberOfCardsInHopper();
  if (n == 209 || n == 261) cards_->Remove(n);
  ShowCount();
}

void CardInputHopper::Wait(double seconds) {
  if (WeShouldTimeDelay) detail::PauseAndYield(seconds);
  // The feeder wheel turns at every step, waiting or not.
  int16_t style = shapeHopperWheel_->FillStyle();
  if (style == 6) shapeHopperWheel_->FillStyle(7);
  else if (style == 7) shapeHopperWheel_->FillStyle(6);
}

void CardInputHopper::Slide(float x1, float x2) { MovingCard_->SetPoints(x1, kCardLineY, x2, kCardLineY); }

void CardInputHopper::GiveNCardsToShelfMechanism(int16_t NumberOfCardsToGive) {
  // The weight block starts each batch at left 3460 and moves 40 twips left per card: 3420 after
  // the first card, 2420 after 26.
  forms::Extender(*HopperWeightBlock_).Left(3460);
  // All of the batch's diagonal lines are drawn first, and then one is taken off as each card
  // leaves.
  DiagonalCardsOnShelf_->AddNCardsToShelf(NumberOfCardsToGive);
  for (int16_t i = 1; i <= NumberOfCardsToGive; ++i) {
    DiagonalCardsOnShelf_->RemoveCardFromStack();
    forms::Extender(*HopperWeightBlock_).Left(3460.0f - 40.0f * i);
    // A dry hopper (or none taken in yet) ends the batch quietly; the lines the batch
    // drew and did not take off stay on the stack.
    if (!cards_ || cards_->NumberOfCards() == 0) return;
    // Item(1) is the top card. It is removed before the emit, so a handler already sees the lower
    // count.
    std::shared_ptr<ulvarine::playCard> card = cards_->Item(1);
    cards_->Remove(1);
    ShowCount();
    // The line slides from 1420–2420 to 1120–2120 and 820–1820 in 300-twip steps, then jumps to
    // 0–1000. Each wait after a slide also turns the wheel.
    Slide(1420, 2420);
    MovingCard_->show();
    Wait(0.05);
    Slide(1120, 2120);
    Wait(0.05);
    Slide(820, 1820);
    Wait(0.05);
    Slide(0, 1000);
    Wait(0.1);
    try {
      // An exception thrown by a connected handler, such as the shelf mechanism refusing a card,
      // reaches the catch below.
      emit HereIsACard(card);
    } catch (...) {
      // The card was not taken: it goes back on top and the count shows it.
      cards_->InsertCardAt(card, 1);
      ShowCount();
      // Rethrowing ends the batch, with the moving card left showing at 0–1000.
      throw;
    }
    // The card slides off to the left, out of the drawing.
    Slide(-1100, -100);
    Wait(0.05);
  }
}

}  // namespace nembrook
