/*
 * Holds three controls. VisualBlackjackTable paints a table through an identification child,
 * captioned with its tag and two-digit index, and forwards cycle commands to a TableCycleDisplay
 * it points at. TableSelectionPanel lays out ten such tables and turns a double-click on any table
 * into that table's number, 1 to 10. BlackjackTableObject owns a discard tray, a dealing shoe and
 * a table cycle, and relays each of the cycle's sixteen numbered events to its matching go member.
 */
#include "draventh/TablePictures.h"

#include <QMouseEvent>

#include "forms/application.h"
#include "forms/design.h"
#include "forms/paint.h"
#include "paint/table.h"
#include "rt/error.h"
#include "rt/format.h"
#include "ulvarine/aDealingShoe.h"
#include "ulvarine/aDiscardTrayOfCards.h"

namespace draventh {

namespace {

using ostrevin::TableCycleStatePossibilities;

constexpr int kTableWidth = 1500, kTableHeight = 1170;

// Scales the table drawing to whatever rectangle the child paints into.
void PaintTable(QPainter& p, const QRectF& r) { forms::PaintScaled(paint::BlackjackTable{}, p, r); }

}  // namespace

// ---------------------------------------------------------------- VisualBlackjackTable

VisualBlackjackTable::VisualBlackjackTable(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(kTableWidth, kTableHeight));
  ActiveX_ID_ = forms::Make<forms::IdentificationControl>(this, "ActiveX_ID", {0, 0, kTableWidth, kTableHeight});
  ActiveX_ID_->Tag("BJTABLE");
  ActiveX_ID_->Caption("BJTABLE");
  // The child draws the table itself, so the picture follows its size.
  ActiveX_ID_->Picture(PaintTable);
  // Shown once its caption is set, when the table reads its properties.
  ActiveX_ID_->Visible(false);
  connect(ActiveX_ID_, &forms::IdentificationControl::DblClick, this, [this] { emit WeWasDoubleClicked(); });
}

VisualBlackjackTable::~VisualBlackjackTable() { ourTableCycleDisplay_ = nullptr; }

// Every forwarding method below reaches the display through this call to rt::Need.
TableCycleDisplay& VisualBlackjackTable::Display() const { return rt::Need(ourTableCycleDisplay_); }

void VisualBlackjackTable::AddThisToYourSelf(TableCycleStatePossibilities ThisValue) {
  Display().AddThisToYourSelf(ThisValue);
}
void VisualBlackjackTable::BumpYourSelf() { Display().BumpYourSelf(); }
void VisualBlackjackTable::DownYourCycle() { Display().DownYourCycle(); }
void VisualBlackjackTable::SkipACycle() { Display().SkipACycle(); }
void VisualBlackjackTable::UpYourCycle() { Display().UpYourCycle(); }
TableCycleStatePossibilities VisualBlackjackTable::TableCycleValue() const { return Display().TableCycleValue(); }
// Forwards to the display's ResetYourSelf, which reselects the button, rather than its
// ResetYourself, which does not.
void VisualBlackjackTable::ResetYourself() { Display().ResetYourSelf(); }
void VisualBlackjackTable::ResetYourSelf() { Display().ResetYourSelf(); }
TypeOfTableCycleDisplay VisualBlackjackTable::TableCycleDisplayType() const { return Display().TableCycleDisplayType(); }
TableCycleStatePossibilities VisualBlackjackTable::WeAre() const { return Display().WeAre(); }
TableCycleStatePossibilities VisualBlackjackTable::WeAreAt() const { return Display().WeAreAt(); }

void VisualBlackjackTable::ReadProperties(const forms::PropertyBag& PropBag) {
  (void)PropBag;
  ShowTheTableCaption();
}

void VisualBlackjackTable::ShowTheTableCaption() {
  // Zero or below gives the bare tag; a positive index is added as two digits, so index 3 gives
  // "BJTABLE03".
  const int16_t index = Extender().Index();
  std::string text = ActiveX_ID_->Tag();
  if (index > 0) text += rt::Format(index, "00");
  ActiveX_ID_->Caption(text);
  ActiveX_ID_->Visible(true);
}

// Keeps the child filling the whole control.
void VisualBlackjackTable::Resize() { ActiveX_ID_->setGeometry(rect()); }

void VisualBlackjackTable::mouseDoubleClickEvent(QMouseEvent* e) {
  // Other buttons' double-clicks get the base handling; a left double-click is consumed here.
  if (e->button() != Qt::LeftButton) {
    forms::UserControl::mouseDoubleClickEvent(e);
    return;
  }
  e->accept();
  // The double-click signal is emitted through forms::Dispatch rather than directly.
  forms::Dispatch(this, [this] { emit WeWasDoubleClicked(); });
}

// ---------------------------------------------------------------- TableSelectionPanel

TableSelectionPanel::TableSelectionPanel(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(8220, 2940));
  panelTableSelection_ = forms::Make<forms::Panel3D>(this, "panelTableSelection", {0, 0, 8220, 2940});
  panelTableSelection_->Caption("Table Selection Panel");
  panelTableSelection_->CaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // Two rows of five.
  for (int16_t i = 1; i <= 10; ++i) {
    // For example, table 7 sits in column 1, row 1: left 1740, top 1620.
    const int column = (i - 1) % 5, row = (i - 1) / 5;
    auto* table = forms::Make(tables_, i, panelTableSelection_,
                              {120 + column * 1620, 330 + row * 1290, kTableWidth, kTableHeight});
    // The panel's own saved design, read as its host loads it.
    table->ReadProperties(forms::PropertyBag());
    // The number is captured per table, so a double-click reports 1 to 10.
    connect(table, &VisualBlackjackTable::WeWasDoubleClicked, this, [this, i] { emit aTableWasDoubleClicked(i); });
  }
}

// ---------------------------------------------------------------- BlackjackTableObject

BlackjackTableObject::BlackjackTableObject(QWidget* parent)
    : forms::UserControl(parent),
      discardTray_(std::make_shared<ulvarine::aDiscardTrayOfCards>()),
      dealingShoe_(std::make_shared<ulvarine::DealingShoeOfCards>()),
      ourTableCycle_(std::make_shared<ostrevin::TableCycle>()) {
  resize(forms::SizeTwips(2400, 480));
  ActiveX_ID_ = forms::Make<forms::IdentificationControl>(this, "ActiveX_ID", {0, 0, 2400, 480});
  ActiveX_ID_->Caption("Blackjack Table Object");
  ActiveX_ID_->BackStyle(0);

  // In cycle order, 1 to 16.
  void (BlackjackTableObject::*const relayed[])() = {
      &BlackjackTableObject::goOpenTheTable,      &BlackjackTableObject::goWashTheCards,
      &BlackjackTableObject::goLookForNewPlayers, &BlackjackTableObject::goShuffleTheCards,
      &BlackjackTableObject::goMakePlayersBets,   &BlackjackTableObject::goDealTheCards,
      &BlackjackTableObject::goSettleSideBets,    &BlackjackTableObject::goSettleInsurance,
      &BlackjackTableObject::goPlayTheHands,      &BlackjackTableObject::goPlayTheDealer,
      &BlackjackTableObject::goPayoffTheHands,    &BlackjackTableObject::goScoopTheCards,
      &BlackjackTableObject::goCleanupTheTable,   &BlackjackTableObject::goCheckForNewDealer,
      &BlackjackTableObject::goDoTableAccounting, &BlackjackTableObject::goHandleFinalConsiderations};
  // The cycle lives no longer than the control, so the relay may hold it.
  for (int32_t n = 1; n <= ostrevin::TableCycleObject::kEventCount; ++n) {
    auto raise = relayed[n - 1];
    relay_.push_back(ourTableCycle_->CycleEventNumber(n).Connect([this, raise] { (this->*raise)(); }));
  }
}

BlackjackTableObject::~BlackjackTableObject() {
  // Relays are cut before the cycle is released, so no event reaches a control being destroyed.
  for (rt::Connection& c : relay_) c.Disconnect();
  // Released in this order: the shoe, the tray, the cycle.
  dealingShoe_.reset();
  discardTray_.reset();
  ourTableCycle_.reset();
}

}  // namespace draventh
