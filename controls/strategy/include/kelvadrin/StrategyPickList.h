#pragma once
// The pick-list engine every strategy list shares: a user control around one drop-down
// combo box whose rows are the strategies of the strategy INI file. It fills the rows
// (reading and splitting the entries through the library's shared strategy INI object),
// keeps the strategy number of every row and maps rows and numbers through it, refuses a
// "Not Present" row with a beep, and carries the common members and saved settings. Each
// list gives its choices as a PickListRules value and raises its own event.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/combobox.h"
#include "forms/design.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "kelvadrin/Enumerations.h"
#include "rt/collection.h"
#include "rt/variant.h"

namespace kelvadrin {

// What a failure while filling does.
enum class FillFailure {
  ToCaller,              // every failure goes to the caller of the fill
  SkipMissingObjectStop,  // a failure for want of an object is passed over; any other ends the fill silently
  SkipMissingObjectReport,  // ... any other goes to the caller, under the list's source and description
};

struct PickListRules {
  bool betting = false;           // betting entries (else playing entries)
  bool countRange = false;        // the count systems 11 to 38 (else -1 up to the control maximum)
  bool emptyEntryGivesRow = false;  // "Empty Seat" for -1 and "Not Present" for others (else no row)
  bool noCommaFails = false;      // an entry without a comma fails (else gives no row)
  bool fallbackAlwaysNotPresent = false;  // "Not Present" also for strategy -1
  FillFailure failure = FillFailure::ToCaller;
  int16_t highestRow = 55;        // rows whose strategy number is above highestRow - 1 are never accepted
  const char* errorSource = "";   // for SkipMissingObjectReport
  const char* errorDescription = "";
};

// The design of a list's combo box.
struct PickListDesign {
  const char* boxName;
  forms::TwipsRect box;
  int controlWidth;
  int controlHeight;
  const char* text;
  bool bold = false;
  const char* toolTip = "";
  bool light = false;  // the windowless combo box
};

class StrategyPickList : public forms::UserControl {
  Q_OBJECT

 public:
  void AddItem(const std::string& Item, std::optional<int16_t> Index = std::nullopt);
  uint32_t BackColor() const;
  void BackColor(uint32_t v);
  TypeOfStrategyControl ControlType() const { return controlType_; }
  void ControlType(TypeOfStrategyControl v) { controlType_ = v; }
  std::string DefaultContent() const;
  void DefaultContent(const std::string& v);
  bool Enabled() const;
  void Enabled(bool v);
  std::shared_ptr<forms::StdFont> Font() const;
  void Font(std::shared_ptr<forms::StdFont> v);
  uint32_t ForeColor() const;
  void ForeColor(uint32_t v);
  // The strategy number of the selected row (-2 when none). The let selects the row of
  // that number (-2 selects none); a number no row has raises 380 and selects nothing.
  virtual int16_t ListIndex() const;
  virtual void ListIndex(int16_t v);
  // The control values, then the list's fill.
  void LoadStrategiesFromIniFile();
  int16_t Style() const;
  std::string Text() const;
  void Text(const std::string& v);
  std::string ToolTipText() const;
  void ToolTipText(const std::string& v);
  void UseThisStrategyList(const std::shared_ptr<rt::Collection<rt::Variant>>& thisStrategyList);
  bool Visible() const;
  void Visible(bool v);

  void InitProperties() override {}
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;
  void Terminate() override { ourStrategyList_.reset(); }

  // The strategy number a row stands for (381 outside the rows).
  int16_t StrategyOfRow(int16_t row) const;

 protected:
  StrategyPickList(QWidget* parent, const PickListRules& rules, const PickListDesign& design);

  // Fills the list with the control values held (the Input method). True when the fill
  // ended normally; a failure the rules pass over silently gives false.
  virtual bool Fill();
  void ReadTheStrategyControlValues();
  // The first row of a strategy number, -1 when none.
  int16_t RowOfStrategy(int16_t number) const;
  // Splits one non-empty entry of strategy n and adds its row, if any.
  virtual void AddEntryRow(int16_t n);
  void AddRow(const std::string& text, int16_t number);
  // The number a row added by the host stands for.
  virtual int16_t NumberOfAddedRow(int16_t row) const { return static_cast<int16_t>(row - 1); }
  // The row was accepted: raise the list's event.
  virtual void Accepted(int16_t row, int16_t number) = 0;
  void HandleStrategySelection();

  // The saved settings: every row of the table, read and written in the list's orders.
  using Table = forms::PropertyTable<StrategyPickList>;
  static const Table& CommonProperties();
  virtual const Table& Properties() const { return CommonProperties(); }
  virtual std::vector<std::string> ReadOrder() const;
  virtual std::vector<std::string> WriteOrder() const;
  // A step of the read order that is no saved setting (the betting list's fill).
  virtual void ReadStep(const std::string& name) { (void)name; }

  void Resize() override;

  forms::ComboBox& Box() const { return *box_; }
  const PickListRules& Rules() const { return rules_; }

  StrategyControlInfoBlock ourControlValues{};
  int32_t ourLastAcceptedRow = 0;

 private:
  PickListRules rules_;
  forms::ComboBox* box_;
  std::vector<int16_t> rowNumbers_;
  TypeOfStrategyControl controlType_ = TypeOfStrategyControl::IsNotYetAssigned;
  std::shared_ptr<rt::Collection<rt::Variant>> ourStrategyList_;
  int16_t ourStrategyCount_ = 0;
};

}  // namespace kelvadrin
