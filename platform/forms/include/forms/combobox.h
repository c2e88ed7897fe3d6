#pragma once
// The combo box as a drop-down list: the user picks one of its items and cannot type.
// Click follows every change of the selection, made by the user or by ListIndex, and a
// pick of the item already selected.
#include <QComboBox>
#include <cstdint>
#include <string>

#include "forms/look.h"

namespace forms {

class ComboBox : public QComboBox, public Look {
  Q_OBJECT

 public:
  explicit ComboBox(QWidget* parent = nullptr);

  void AddItem(const std::string& item);
  // Empties the list; no Click.
  void Clear();
  int16_t ListCount() const { return static_cast<int16_t>(count()); }
  // The item at a position 0 .. ListCount - 1; 381 for any other position.
  std::string List(int16_t index) const;
  // The selected position, -1 for none; a position outside -1 .. ListCount - 1 raises
  // 380 and changes nothing.
  int16_t ListIndex() const { return static_cast<int16_t>(currentIndex()); }
  void ListIndex(int16_t v);
  // The selected item's text; "" when none is selected.
  std::string Text() const;

 signals:
  void Click();

 private:
  using Look::Caption;
};

}  // namespace forms
