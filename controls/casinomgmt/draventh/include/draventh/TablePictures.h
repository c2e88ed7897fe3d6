#pragma once
// Pictures of blackjack tables: one table that presents a table-cycle display's faces as
// its own, a panel of ten tables that tells which was double-clicked, and a table control
// that owns a shoe, a discard tray and a cycle and relays the cycle's events.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "draventh/TableCycleDisplay.h"
#include "forms/controlarray.h"
#include "forms/idbox.h"
#include "forms/panel3d.h"
#include "forms/usercontrol.h"
#include "ostrevin/TableCycleObject.h"
#include "rt/event.h"

namespace ulvarine {
class aDiscardTrayOfCards;
class aDealingShoe;
}  // namespace ulvarine

namespace draventh {

// One table, drawn by the maker's control ActiveX_ID. Both faces go to the table-cycle
// display attached to it (HereIsATableCycleDisplay); while none is attached every member
// of them raises 91. The table relays none of the display's events: the sixteen cycle
// events it inherits are never raised.
class VisualBlackjackTable : public forms::UserControl,
                             public ostrevin::TableCycleObject,
                             public iTableCycleDisplay {
  Q_OBJECT

 public:
  explicit VisualBlackjackTable(QWidget* parent = nullptr);
  ~VisualBlackjackTable() override;

  // The display the faces go to; none detaches. The host keeps the display: one it
  // deletes counts as detached.
  void HereIsATableCycleDisplay(TableCycleDisplay* display) { ourTableCycleDisplay_ = display; }

  // ---- both faces: the display's same-named member
  void AddThisToYourSelf(ostrevin::TableCycleStatePossibilities ThisValue) override;
  void BumpYourSelf() override;
  void DownYourCycle() override;
  void SkipACycle() override;
  void UpYourCycle() override;
  ostrevin::TableCycleStatePossibilities TableCycleValue() const override;
  // ---- the cycle's face
  void DispatchToNextCycle() override {}  // does nothing
  void ResetYourself() override;          // the display's ResetYourSelf
  // ---- the display's face
  void ResetYourSelf() override;
  TypeOfTableCycleDisplay TableCycleDisplayType() const override;
  void TableCycleDisplayType(TypeOfTableCycleDisplay v) override { (void)v; }  // ignored
  ostrevin::TableCycleStatePossibilities WeAre() const override;
  ostrevin::TableCycleStatePossibilities WeAreAt() const override;

  // Captions the table: the design tag, followed by the table's index in its host's
  // control array ("00") when that is above 0. A table that is no element of an array
  // raises 343.
  void ReadProperties(const forms::PropertyBag& PropBag) override;

 signals:
  void WeWasClicked();  // never raised
  void WeWasDoubleClicked();

 protected:
  void Resize() override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  TableCycleDisplay& Display() const;
  void ShowTheTableCaption();

  forms::IdentificationControl* ActiveX_ID_;
  QPointer<TableCycleDisplay> ourTableCycleDisplay_;
};

// Ten tables, elements 1 to 10, on a captioned panel.
class TableSelectionPanel : public forms::UserControl {
  Q_OBJECT

 public:
  explicit TableSelectionPanel(QWidget* parent = nullptr);

 signals:
  void aTableWasDoubleClicked(int16_t WhichTable);

 private:
  forms::Panel3D* panelTableSelection_;
  forms::ControlArray<VisualBlackjackTable> tables_{"VisualBlackjackTable"};
};

struct BlackjackTableObjectInside;

// A table that owns a dealing shoe, a discard tray and a cycle, and raises the cycle's
// events under the same names. Nothing in it moves the cycle.
class BlackjackTableObject : public forms::UserControl {
  Q_OBJECT

 public:
  explicit BlackjackTableObject(QWidget* parent = nullptr);
  ~BlackjackTableObject() override;

 signals:
  void goCheckForNewDealer();
  void goCleanupTheTable();
  void goDealTheCards();
  void goDoTableAccounting();
  void goHandleFinalConsiderations();
  void goLookForNewPlayers();
  void goMakePlayersBets();
  void goOpenTheTable();
  void goPayoffTheHands();
  void goPlayTheDealer();
  void goPlayTheHands();
  void goScoopTheCards();
  void goSettleInsurance();
  void goSettleSideBets();
  void goShuffleTheCards();
  void goWashTheCards();

 private:
  friend struct BlackjackTableObjectInside;  // the tests' way to the cycle

  forms::IdentificationControl* ActiveX_ID_;
  std::shared_ptr<ulvarine::aDiscardTrayOfCards> discardTray_;
  std::shared_ptr<ulvarine::aDealingShoe> dealingShoe_;
  std::shared_ptr<ostrevin::TableCycleObject> ourTableCycle_;
  std::vector<rt::Connection> relay_;
};

}  // namespace draventh
