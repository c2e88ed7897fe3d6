#pragma once
// The count-strategy list: a drop-down list of the counting strategies 11 to 37 read from
// the strategy INI file. It keeps each strategy's entry (its description and the count
// value it gives every card value), reports each accepted choice with
// StrategySelectionChanged and refuses a "Not Present" row with a beep. Every row carries
// the number of the strategy it stands for, so a strategy whose entry is empty (and gives
// no row) never shifts the numbers of the rows after it.
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "forms/combobox.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "kelvadrin/Enumerations.h"
#include "quillane/theStrategyINIFile.h"
#include "rt/collection.h"
#include "rt/variant.h"
#include "wystrel/FileControl.h"
#include "zorvanth/Enumerations.h"

namespace zorvanth {

// The control type a count-strategy list stores for its host: the strategy controls' own.
using kelvadrin::TypeOfStrategyControl;

class CountStrategyList : public forms::UserControl {
  Q_OBJECT

 public:
  explicit CountStrategyList(QWidget* parent = nullptr);
  ~CountStrategyList() override;

  // Adds a row at Index (at the end when omitted); it stands for strategy 11 + its row.
  void AddItem(const std::string& Item, std::optional<int16_t> Index = std::nullopt);
  uint32_t BackColor() const;
  void BackColor(uint32_t v);
  TypeOfStrategyControl ControlType() const { return controlType_; }
  void ControlType(TypeOfStrategyControl v) { controlType_ = v; }
  // The strategy of the selected row (10 with none). The let reads the entries first when
  // they have not been read; then a strategy 11..37 that has a row selects it.
  CountStrategyPossibilities CountStrategy() const;
  void CountStrategy(CountStrategyPossibilities v);
  // Level 1 of the card value (0..13) in the entry of the strategy (11..37); else 9.
  int16_t CountValue(int16_t forThisCount, int16_t andThisCard) const;
  std::string DefaultContent() const;
  void DefaultContent(const std::string& v);
  bool Enabled() const;
  void Enabled(bool v);
  std::shared_ptr<forms::StdFont> Font() const;
  void Font(std::shared_ptr<forms::StdFont> v);
  uint32_t ForeColor() const;
  void ForeColor(uint32_t v);
  // Reads the 27 entries and rebuilds the rows.
  void InputCountStrategyDescriptions();
  // One less than the list box's row: the let selects row v + 1.
  int16_t ListIndex() const;
  void ListIndex(int16_t v);
  void LoadStrategiesFromIniFile() { InputCountStrategyDescriptions(); }
  int16_t Style() const;
  std::string Text() const;
  void Text(const std::string& v);
  std::string ToolTipText() const;
  void ToolTipText(const std::string& v);
  void UseThisStrategyList(const std::shared_ptr<rt::Collection<rt::Variant>>& thisStrategyList);
  bool Visible() const;
  void Visible(bool v);

  // The entry of a strategy 11..37 (9 outside), as the readings left it.
  const CountStrategyEntry& Entry(int16_t strategy) const;

  void InitProperties() override;
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;
  void Terminate() override;

  // The saved properties, read and written in this order.
  static const forms::PropertyTable<CountStrategyList>& Properties();

 signals:
  void StrategySelectionChanged(zorvanth::CountStrategyPossibilities NewStrategySelected,
                                std::string StrategyDescription);

 protected:
  void Resize() override;

 private:
  void SelectionStep();
  // The row whose strategy number is s; -1 when none.
  int16_t RowOfStrategy(int16_t s) const;

  forms::ComboBox* CountListBox_;
  std::array<CountStrategyEntry, 27> entries_{};
  bool descriptionsRead_ = false;
  int32_t lastChosenRow_ = 0;
  std::shared_ptr<wystrel::FileControl> fileControl_;
  std::unique_ptr<quillane::theStrategyINIFile> strategyINIFile_;
  TypeOfStrategyControl controlType_ = TypeOfStrategyControl::IsNotYetAssigned;
  std::shared_ptr<rt::Collection<rt::Variant>> strategyList_;
  int16_t strategyCount_ = 0;
  bool returning_ = false;
};

}  // namespace zorvanth
