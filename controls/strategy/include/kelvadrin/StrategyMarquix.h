#pragma once
// The strategy banner: a caption across the top, an option button at the left (shown only
// for a playing banner) and an embedded light playing-strategy list, whose selections it
// passes on as its own event.
#include <cstdint>
#include <memory>
#include <string>

#include "forms/label.h"
#include "forms/optionbutton.h"
#include "forms/usercontrol.h"
#include "kelvadrin/StrategyList.h"

namespace kelvadrin {

class StrategyMarquix : public forms::UserControl {
  Q_OBJECT

 public:
  explicit StrategyMarquix(QWidget* parent = nullptr);

  // Stored and returned only.
  StrategyListFormats ourStrategyListFormats = StrategyListFormats::ShowAllStrategies;

  void AddItem(const std::string& thisItem);
  // True when the list's ListIndex is 1 or more.
  bool aStrategyExists() const;
  std::string Caption() const;
  void Caption(const std::string& v);
  // The kind, read as a TypeOfStrategyMarquixControl: the option button shows for a
  // playing banner only; a value outside 0 to 5 leaves it as it was.
  TypeOfStrategyControl ControlType() const { return controlType_; }
  void ControlType(TypeOfStrategyControl v);
  bool Enabled() const;
  void Enabled(bool v);
  void InputPlayingStrategyDescriptions();
  int16_t ListIndex() const;
  void ListIndex(int16_t v);
  void LoadStrategiesFromIniFile();
  // Marks (true) or clears the option button.
  void SelectThisStrategy(bool Selection);
  void SetFocus();
  void UseThisStrategyList(const std::shared_ptr<rt::Collection<rt::Variant>>& thisStrategyList);

  // "Caption" and "Control Type" (with its blank).
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

  StrategyListLITE& List() const { return *StrategyListBox_; }

 signals:
  void BettingStrategySelected(int16_t Index);
  void PlayingStrategySelected(int16_t Index);
  void StrategySelectionChanged(kelvadrin::PlayingStrategyPossibilities NewStrategySelected);

 private:
  forms::Label* labelStrategyBanner_;
  forms::OptionButton* optStrategySelected_;
  StrategyListLITE* StrategyListBox_;
  TypeOfStrategyControl controlType_ = TypeOfStrategyControl::IsNotYetAssigned;
};

}  // namespace kelvadrin
