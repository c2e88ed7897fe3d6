#pragma once
// The table-cycle display: owns a table cycle, shows its state as the selected button of
// a column of option buttons, relays the cycle's sixteen events, and stands wherever a
// table cycle is expected, forwarding to the cycle it owns.
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "forms/controlarray.h"
#include "forms/frame3d.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "ostrevin/TableCycleObject.h"
#include "rt/event.h"

namespace draventh {

enum class TypeOfTableCycleDisplay : int32_t {
  stdTableCycleDisplay = 1,   // the large layout, long captions
  miniTableCycleDisplay = 2,  // the small layout, short captions
};

// The display's own face. Members whose names a table cycle shares are one member in
// C++: an implementer that is both serves both with it.
class iTableCycleDisplay {
 public:
  virtual ~iTableCycleDisplay() = default;

  virtual void AddThisToYourSelf(ostrevin::TableCycleStatePossibilities ThisValue) = 0;
  virtual void BumpYourSelf() = 0;
  virtual void DownYourCycle() = 0;
  virtual void ResetYourSelf() = 0;
  virtual void SkipACycle() = 0;
  virtual TypeOfTableCycleDisplay TableCycleDisplayType() const = 0;
  virtual void TableCycleDisplayType(TypeOfTableCycleDisplay v) = 0;
  virtual ostrevin::TableCycleStatePossibilities TableCycleValue() const = 0;
  virtual void UpYourCycle() = 0;
  virtual ostrevin::TableCycleStatePossibilities WeAre() const = 0;
  virtual ostrevin::TableCycleStatePossibilities WeAreAt() const = 0;
};

// Its events are the table cycle's sixteen (goOpenTheTable() ...), raised exactly when the
// owned cycle raises the same-named one; a handler runs before the buttons move, so it
// reads the new value while the old button is still selected.
class TableCycleDisplay : public forms::UserControl, public ostrevin::TableCycleObject, public iTableCycleDisplay {
  Q_OBJECT

 public:
  explicit TableCycleDisplay(QWidget* parent = nullptr);
  ~TableCycleDisplay() override;

  // ---- both faces. The members that move the cycle select its new state's button
  // afterwards (a state without a button leaves none selected), except SkipACycle.
  void AddThisToYourSelf(ostrevin::TableCycleStatePossibilities ThisValue) override;
  void BumpYourSelf() override;
  void DownYourCycle() override;
  void SkipACycle() override;
  void UpYourCycle() override;
  ostrevin::TableCycleStatePossibilities TableCycleValue() const override;

  // ---- the table cycle's face only: straight to the owned cycle, the buttons left alone
  void DispatchToNextCycle() override;
  void ResetYourself() override;

  // ---- the display's face only
  void ResetYourSelf() override;  // the cycle back to 0, then its button
  // 0 until set or read from the bag. The let arranges the frames for 1 and 2 (the small
  // layout shrinks the control to its panel, never grows it); any other type is stored
  // and arranges nothing.
  TypeOfTableCycleDisplay TableCycleDisplayType() const override { return type_; }
  void TableCycleDisplayType(TypeOfTableCycleDisplay v) override;
  ostrevin::TableCycleStatePossibilities WeAre() const override;
  ostrevin::TableCycleStatePossibilities WeAreAt() const override { return WeAre(); }

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 private:
  static const forms::PropertyTable<TableCycleDisplay>& Properties();
  void SelectTheCycleButton();
  void ArrangeTheButtonFrames();

  std::shared_ptr<ostrevin::TableCycleObject> ourTableCycle_;
  std::vector<rt::Connection> relay_;
  TypeOfTableCycleDisplay type_ = static_cast<TypeOfTableCycleDisplay>(0);
  forms::Panel3D* panelButtonContainer_;
  forms::Frame3D* frameMaxiButtonContainer_;
  forms::Frame3D* frameMiniButtonContainer_;
  forms::ControlArray<forms::OptionButton> optionTableCycle{"optionTableCycle"};
};

}  // namespace draventh
