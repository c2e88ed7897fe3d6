#pragma once
// The game-number box with a scroll bar beneath it for large moves (0 to 32767). The box
// and the bar follow each other; a step of the box reports SpinValueChanged, a move of the
// bar ScrollValueChanged, and either reports GameNumberChanged.
#include <cstdint>

#include "draventh/GameNoSpinBox.h"
#include "forms/propertytable.h"
#include "forms/scrollbar.h"
#include "forms/usercontrol.h"

namespace draventh {

class GameNoComboBox : public forms::UserControl {
  Q_OBJECT

 public:
  explicit GameNoComboBox(QWidget* parent = nullptr);

  int32_t GameNumberValue() const;
  void GameNumberValue(int32_t v);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  void GameNumberChanged(int32_t GameNumberValue);
  void ScrollValueChanged(int32_t SpinValue);
  void SpinValueChanged(int32_t SpinValue);

 private:
  static const forms::PropertyTable<GameNoComboBox>& Properties();
  void BoxChanged(int32_t n);
  void ScrollMoved();
  // The bar to n where it can show n; a number beyond the bar leaves it where it is.
  void MoveBar(int32_t n);

  GameNoSpinBox* GameNumber_;
  forms::ScrollBar* scrollGameNo_;
};

}  // namespace draventh
