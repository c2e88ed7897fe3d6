/*
 * Shows a win/lose marker for each seat on a table picture, with running counts of rounds, high
 * upcards, dealer breaks and table bias. HalvexGoodies is a library form holding the three marker
 * pictures, and each PlayerWinLoseButton copies its picture from there when its type is set.
 * PlayerWinLoseSeats places seven such buttons on the table outline and keeps a value per seat
 * that each click steps. PlayerWinLoseDisplay feeds each round's seat outcomes to the markers,
 * updates its counters and labels, and keeps hand-total counts from 17 to 23 for the average bar.
 */
#include "zorvanth/PlayerWinLose.h"

#include <QMouseEvent>
#include <QPainter>
#include <cstdlib>

#include "forms/application.h"
#include "forms/design.h"
#include "forms/font.h"
#include "forms/libraryform.h"
#include "paint/markers.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/format.h"
#include "zorvanth/HandTotalCounters.h"

namespace zorvanth {

namespace {

using paint::SeatMarkerPainter;

// Painter sizes are in pixels; multiplying by 15 gives twips at the usual 15 twips per pixel.
constexpr int kMarkerWidth = SeatMarkerPainter::kWidth * 15;
constexpr int kMarkerHeight = SeatMarkerPainter::kHeight * 15;
constexpr int kSeatsWidth = paint::TableOutlinePainter::kWidth * 15;
constexpr int kSeatsHeight = paint::TableOutlinePainter::kHeight * 15;
constexpr int kSeats = 7;

// Seat 1 at the dealer's left (the right of the picture), round the curve to seat 7.
constexpr forms::TwipsRect kSeatPlaces[kSeats] = {
    {2235, 120, kMarkerWidth, kMarkerHeight}, {2010, 465, kMarkerWidth, kMarkerHeight},
    {1635, 690, kMarkerWidth, kMarkerHeight}, {1170, 780, kMarkerWidth, kMarkerHeight},
    {690, 690, kMarkerWidth, kMarkerHeight},  {315, 465, kMarkerWidth, kMarkerHeight},
    {90, 120, kMarkerWidth, kMarkerHeight},
};

constexpr const char* kSeatTip = "Player WON last hand (+) --- Player LOST last hand (-)";

// The label tags: each label shows its tag and then its count.
constexpr const char* kUpTag = "UP:";
constexpr const char* kRoundTag = "Round:";
constexpr const char* kBreakTag = "BRK:";
constexpr const char* kBiasTag = "Bias:";

std::string TwoDigits(int32_t v) { return rt::Format(v, "00"); }

}  // namespace

// ---------------------------------------------------------------- HalvexGoodies

HalvexGoodies::HalvexGoodies() {
  setObjectName("HalvexGoodies");
  Caption("Halvex GUI Goodies");
  // The width fits three markers, with a 120-twip gap before each and one after the last.
  ClientSizeTwips(3 * (kMarkerWidth + 120) + 120, kMarkerHeight + 240);
  struct Picture {
    const char* name;
    SeatMarkerPainter::Mark mark;
    forms::Image** target;
  };
  const Picture pictures[] = {{"imageEmptyPlayerButton", SeatMarkerPainter::Mark::Empty, &empty_},
                              {"imagePlusButton", SeatMarkerPainter::Mark::Plus, &plus_},
                              {"imageMinusButton", SeatMarkerPainter::Mark::Minus, &minus_}};
  int left = 120;
  // Each image is drawn by SeatMarkerPainter and stored in the member its target points to.
  for (const Picture& p : pictures) {
    *p.target = forms::Make<forms::Image>(ClientArea(), p.name, {left, 120, kMarkerWidth, kMarkerHeight});
    (*p.target)->Picture(QPixmap::fromImage(SeatMarkerPainter{p.mark}.Picture()));
    left += kMarkerWidth + 120;
  }
}

// This is the form every button takes its picture from.
HalvexGoodies& HalvexGoodies::Instance() { return forms::LibraryForm<HalvexGoodies>::Instance(); }

// ---------------------------------------------------------------- PlayerWinLoseButton

PlayerWinLoseButton::PlayerWinLoseButton(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(kMarkerWidth, kMarkerHeight));
  // BackStyle 0 leaves the background unpainted, so only the marker picture is drawn.
  BackStyle(0);
}

void PlayerWinLoseButton::ButtonType(WinLoseButtonPossibilities v) {
  buttonType_ = v;
  HalvexGoodies& goodies = HalvexGoodies::Instance();
  switch (v) {
    case WinLoseButtonPossibilities::anUnknownWinLoseButton: picture_ = goodies.imageEmptyPlayerButton().Picture(); break;
    case WinLoseButtonPossibilities::aPlusWinLoseButton: picture_ = goodies.imagePlusButton().Picture(); break;
    case WinLoseButtonPossibilities::aMinusWinLoseButton: picture_ = goodies.imageMinusButton().Picture(); break;
    // An unknown type is stored, but the picture and display are left as they were.
    default: return;
  }
  update();
}

const forms::PropertyTable<PlayerWinLoseButton>& PlayerWinLoseButton::Properties() {
  using T = PlayerWinLoseButton;
  static const forms::PropertyTable<T> table = forms::PropertyTable<T>().Add<int32_t>(
      "ButtonType", 0, [](const T& c) { return static_cast<int32_t>(c.ButtonType()); },
      [](T& c, int32_t v) { c.ButtonType(static_cast<WinLoseButtonPossibilities>(v)); });
  return table;
}

void PlayerWinLoseButton::paintEvent(QPaintEvent* e) {
  forms::UserControl::paintEvent(e);
  // Until a type is set there is no picture, and only the base paint runs.
  if (picture_.isNull()) return;
  QPainter p(this);
  p.drawPixmap(0, 0, picture_);
}

void PlayerWinLoseButton::mousePressEvent(QMouseEvent* e) {
  pressed_ = e->button() == Qt::LeftButton;
  forms::UserControl::mousePressEvent(e);
}

void PlayerWinLoseButton::mouseReleaseEvent(QMouseEvent* e) {
  // A click needs a left press and a left release inside the button, so moving off the button
  // before releasing cancels it.
  const bool clicked = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  pressed_ = false;
  // The signal is handed to forms::Dispatch rather than emitted directly inside the event handler.
  if (clicked) forms::Dispatch(this, [this] { emit WasClicked(); });
  e->accept();
}

// ---------------------------------------------------------------- PlayerWinLoseSeats

PlayerWinLoseSeats::PlayerWinLoseSeats(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(kSeatsWidth, kSeatsHeight));
  imageTableFeltOutline_ =
      forms::Make<forms::Image>(this, "imageTableFeltOutline", {0, 0, kSeatsWidth, kSeatsHeight});
  imageTableFeltOutline_->Picture(QPixmap::fromImage(paint::TableOutlinePainter().Picture()));
  for (int16_t seat = 1; seat <= kSeats; ++seat) {
    // Markers are made for positions 1 to 7 and placed from kSeatPlaces, and each click reports
    // its own seat number.
    auto* marker = forms::Make(PlayerSeat, seat, this, kSeatPlaces[seat - 1]);
    marker->setToolTip(QString::fromLatin1(kSeatTip));
    marker->ButtonType(WinLoseButtonPossibilities::anUnknownWinLoseButton);
    connect(marker, &PlayerWinLoseButton::WasClicked, this, [this, seat] { SeatClicked(seat); });
  }
}

WinLoseButtonPossibilities PlayerWinLoseSeats::ButtonType(WinLoseSeatPossibilities WhichSeat) const {
  return PlayerSeat(static_cast<int32_t>(WhichSeat)).ButtonType();
}
void PlayerWinLoseSeats::ButtonType(WinLoseSeatPossibilities WhichSeat, WinLoseButtonPossibilities v) {
  PlayerSeat(static_cast<int32_t>(WhichSeat)).ButtonType(v);
}

harrowel::IntegerData& PlayerWinLoseSeats::Seat(WinLoseSeatPossibilities WhichSeat) const {
  const auto seat = static_cast<int32_t>(WhichSeat);
  // Seats outside 1 to 7 raise SubscriptOutOfRange.
  if (seat < 1 || seat > kSeats) rt::Raise(rt::err::SubscriptOutOfRange);
  return seatValues_[static_cast<size_t>(seat - 1)];
}

int16_t PlayerWinLoseSeats::PlayerSeatValue(WinLoseSeatPossibilities WhichSeat) const { return Seat(WhichSeat).Value(); }
void PlayerWinLoseSeats::PlayerSeatValue(WinLoseSeatPossibilities WhichSeat, int16_t v) { Seat(WhichSeat).Value(v); }

void PlayerWinLoseSeats::ResetYourSelf() {
  for (int16_t seat = 1; seat <= kSeats; ++seat) PlayerSeat(seat).ButtonType(WinLoseButtonPossibilities::anUnknownWinLoseButton);
}

void PlayerWinLoseSeats::SeatClicked(int16_t seat) {
  harrowel::IntegerData& value = Seat(static_cast<WinLoseSeatPossibilities>(seat));
  // A value of 2 is first set back to -1, so the step that follows gives 0 and repeated clicks
  // cycle instead of stopping at 2. The marker type is then taken from the resulting value.
  if (value.Value() == 2) value.Value(-1);
  value.IncrementToLimit(2);
  PlayerSeat(seat).ButtonType(static_cast<WinLoseButtonPossibilities>(value.Value()));
}

// ---------------------------------------------------------------- PlayerWinLoseDisplay

PlayerWinLoseDisplay::PlayerWinLoseDisplay(QWidget* parent) : forms::UserControl(parent) {
  // Vertical layout in twips: the seats start at 30, the labels sit 30 below them, and the bar
  // sits 30 below the labels and is 180 high.
  constexpr int kLabelsTop = 30 + kSeatsHeight + 30;
  constexpr int kLabelHeight = 240;
  constexpr int kWidth = kSeatsWidth + 210;
  constexpr int kBarTop = kLabelsTop + kLabelHeight + 30;
  resize(forms::SizeTwips(kWidth, kBarTop + 180 + 30));
  PlayerSeat_ = forms::Make<PlayerWinLoseSeats>(this, "PlayerSeat", {105, 30, kSeatsWidth, kSeatsHeight});
  PlayerSeat_->setToolTip("+/- Evaluation for individual player seats");

  const auto font = forms::StdFont::Create("Arial", 8.0f);
  struct Counter {
    const char* name;
    const char* tag;
    const char* tip;
    int left, width;
    forms::Label** target;
  };
  const Counter counters[] = {
      {"labelUPcardData", kUpTag, "# of High Upcards", 30, 600, &labelUPcardData_},
      {"labelRoundsCounted", kRoundTag, "# of Rounds played since last reset", 660, 840, &labelRoundsCounted_},
      {"labelBreakCount", kBreakTag, "# of Dealer Breaks since last reset", 1530, 630, &labelBreakCount_},
      {"labelBias", kBiasTag, "Table Bias +/- to Players", 2190, 690, &labelBias_},
  };
  for (const Counter& c : counters) {
    auto* label = forms::Make<forms::Label>(this, c.name, {c.left, kLabelsTop, c.width, kLabelHeight});
    label->Caption(c.tag);
    // Tag keeps the bare label tag beside the caption, which later has the count appended.
    label->setProperty("Tag", QString::fromLatin1(c.tag));
    label->ToolTipText(c.tip);
    label->Font(font);
    *c.target = label;
  }
  // Nothing shows a number here.
  labelNumberValue_ = forms::Make<forms::Label>(this, "labelNumberValue", {kWidth - 30, kLabelsTop, 0, kLabelHeight});
  labelNumberValue_->Visible(false);

  comboTrackRounds_ = forms::Make<forms::ComboBox>(this, "comboTrackRounds", {660, kLabelsTop - 330, 1200, 315});
  comboTrackRounds_->DesignStyle(forms::ComboStyle::DropdownCombo);
  comboTrackRounds_->Font(font);
  // Items Last 10 to Last 100 sit at positions 0 to 9; the list stays hidden until the round label
  // is clicked.
  for (int n = 10; n <= 100; n += 10) comboTrackRounds_->AddItem("Last " + rt::Str(n));
  comboTrackRounds_->Text("Track Rounds");
  comboTrackRounds_->setVisible(false);

  panelWinLoseDisplay_ = forms::Make<forms::Panel3D>(this, "panelWinLoseDisplay", {30, kBarTop, kWidth - 60, 180});
  panelWinLoseDisplay_->BevelOuter(forms::Bevel::Inset);
  panelWinLoseDisplay_->FloodColor(0x00FFC0C0u);

  connect(PlayerSeat_, &PlayerWinLoseSeats::FeltlWasClicked, this, &PlayerWinLoseDisplay::FeltWasClicked);
  connect(panelWinLoseDisplay_, &forms::Panel3D::Click, this, &PlayerWinLoseDisplay::PanelWasClicked);
  connect(labelRoundsCounted_, &forms::Label::Click, this,
          [this] { comboTrackRounds_->setVisible(comboTrackRounds_->isHidden()); });
  connect(comboTrackRounds_, &forms::ComboBox::Click, this, &PlayerWinLoseDisplay::TrackRoundsChosen);
}

void PlayerWinLoseDisplay::TrackRoundsChosen() {
  // The stored value is the list position times ten, so position 3 gives 30.
  trackRounds_ = rt::Mul16(comboTrackRounds_->ListIndex(), 10);
}

void PlayerWinLoseDisplay::aHandOfHappened(PlayerHandTotalPossibilities aHandOf) {
  const auto total = static_cast<int32_t>(aHandOf);
  // Only totals 17 to 23 are counted, each in slot total − 17, so 23 is slot 6.
  if (total < 17 || total > 23) return;
  hands_.Increment();
  handTotals_[static_cast<size_t>(total - 17)].Increment();
}

int32_t PlayerWinLoseDisplay::HandOccurances(int32_t forThisHand) const {
  if (forThisHand < 17 || forThisHand > 23) rt::Raise(rt::err::SubscriptOutOfRange);
  return handTotals_[static_cast<size_t>(forThisHand - 17)].Value();
}

float PlayerWinLoseDisplay::Average() const {
  int32_t sum = 0;
  // The sum covers 17 to 22, while the divisor counts every hand, 23s included. Example: two 18s
  // and one 20 give (36 + 20) / 3 ≈ 18.67; with no hands the result is 0.
  for (int32_t total = 17; total <= 22; ++total)
    sum = rt::Add32(sum, rt::Mul32(total, handTotals_[static_cast<size_t>(total - 17)].Value()));
  return hands_.Value() == 0 ? 0.0f : static_cast<float>(sum) / static_cast<float>(hands_.Value());
}

void PlayerWinLoseDisplay::DisplayEndingTotalBar() { ShowAverageOnFloodBar(*panelWinLoseDisplay_, Average()); }

void PlayerWinLoseDisplay::HereIsAMelvoInformationBlock(const std::shared_ptr<aMelvoInfoEntry>& theMelvoEntry) {
  const aMelvoInfoEntry& entry = rt::Need(theMelvoEntry);
  roundCount_.Increment();
  rounds_->HereIsAMelvoEntry(theMelvoEntry);
  int16_t tableNet = 0;
  for (int16_t seat = 1; seat <= kSeats; ++seat) {
    const int16_t weight = WinLoseWeight(entry.PlayerHandOutcomePossibilities(seat));
    // Seats with no win or loss keep whatever marker they last showed.
    if (weight == 0) continue;
    tableNet = rt::Add16(tableNet, weight);
    PlayerSeat_->ButtonType(static_cast<WinLoseSeatPossibilities>(seat),
                            weight > 0 ? WinLoseButtonPossibilities::aPlusWinLoseButton
                                       : WinLoseButtonPossibilities::aMinusWinLoseButton);
  }
  // Bias moves by one per round according to the sign of the table net, not its size; for example,
  // seats +1, +1, -1 add 1.
  if (tableNet < 0) bias_.Decrement();
  else if (tableNet > 0) bias_.Increment();
  if (entry.DealerUpcardIsHigh()) highUpcards_.Increment();
  // Any end total above 21 counts as a break.
  if (static_cast<int32_t>(entry.DealerEndTotal()) > 21) breaks_.Increment();
  ShowCounts(entry);
}

// The entry is not read; the labels come from the counters alone.
void PlayerWinLoseDisplay::ShowCounts(const aMelvoInfoEntry&) {
  labelUPcardData_->Caption(kUpTag + TwoDigits(highUpcards_.Value()));
  labelRoundsCounted_->Caption(kRoundTag + TwoDigits(roundCount_.Value()));
  labelBreakCount_->Caption(kBreakTag + TwoDigits(breaks_.Value()));
  const int16_t bias = bias_.Value();
  // Bias shows its size in two digits, with P when positive, D when negative and nothing at zero;
  // for example, -3 gives Bias:03D.
  labelBias_->Caption(kBiasTag + TwoDigits(std::abs(int32_t{bias})) + (bias > 0 ? "P" : bias < 0 ? "D" : ""));
}

void PlayerWinLoseDisplay::ResetYourSelf() {
  // Only the round, upcard, break and bias counters are zeroed; the hand-total counts and the
  // stored rounds are kept.
  roundCount_.Zero();
  highUpcards_.Zero();
  breaks_.Zero();
  bias_.Zero();
  PlayerSeat_->ResetYourSelf();
  ShowCounts(aMelvoInfoEntry());
  UpdateYourDisplay();
}

void PlayerWinLoseDisplay::UpdateYourDisplay() {
  for (const MelvoElement& e : *rounds_) (void)e;
}

void PlayerWinLoseDisplay::ReadProperties(const forms::PropertyBag&) {
  PlayerSeat_->ReadProperties(forms::PropertyBag());
  // Selects position 1 in the tracking list, then clears the counters and markers so the labels
  // show zero.
  comboTrackRounds_->ListIndex(1);
  ResetYourSelf();
}

}  // namespace zorvanth
