#pragma once
// The combo box. As a drop-down list (the default style) the user picks one of its items
// and cannot type; as a drop-down combo it also has a text part the user edits. Click
// follows every change of the selection, made by the user or by ListIndex, and a pick of
// the item already selected; a handler may select another item inside its Click. Change
// follows an edit of the text part and a Text set that changes the text.
#include <QComboBox>
#include <cstdint>
#include <optional>
#include <string>

#include "forms/look.h"

namespace forms {

// The styles as the platform numbers them.
enum class ComboStyle : int16_t { DropdownCombo = 0, SimpleCombo = 1, DropdownList = 2 };

class ComboBox : public WithLook<QComboBox> {
  Q_OBJECT

 public:
  explicit ComboBox(QWidget* parent = nullptr);

  // Design time: the style, set before the box is used (a simple combo shows as a
  // drop-down combo).
  void DesignStyle(ComboStyle style);
  int16_t Style() const { return static_cast<int16_t>(style_); }

  // Adds the item at Index (0 .. ListCount), or at the end; another Index raises 5.
  // Adding selects nothing and keeps the text part; no Click.
  void AddItem(const std::string& item, std::optional<int16_t> Index = std::nullopt);
  // Empties the list and the text part; no Click, no Change.
  void Clear();
  int16_t ListCount() const { return static_cast<int16_t>(count()); }
  // The item at a position 0 .. ListCount - 1; 381 for any other position.
  std::string List(int16_t index) const;
  // The selected position, -1 for none; a position outside -1 .. ListCount - 1 raises
  // 380 and changes nothing.
  int16_t ListIndex() const { return static_cast<int16_t>(currentIndex()); }
  void ListIndex(int16_t v);
  // The number kept with each item (0 when added); 381 outside 0 .. ListCount - 1.
  int32_t ItemData(int16_t index) const;
  void ItemData(int16_t index, int32_t v);
  // The text part (a drop-down list: the selected item's text, "" when none).
  std::string Text() const;
  // A drop-down combo: shows the text and selects nothing, unless it is the text of the
  // item already selected. A drop-down list selects the item of that text (383 when there
  // is none). Either way Change follows, unless the text stays as it was.
  void Text(const std::string& v);

 signals:
  void Click();
  void Change();

 private:
  using Look::Caption;
  // Selects a position without Click.
  void SelectQuietly(int index);

  ComboStyle style_ = ComboStyle::DropdownList;
};

// The light combo box: the same surface and behaviour, for the controls that ask for a
// windowless one (no Qt child has a window of its own; the class only names it).
class WindowlessComboBox : public ComboBox {
  Q_OBJECT

 public:
  explicit WindowlessComboBox(QWidget* parent = nullptr) : ComboBox(parent) {}
};

}  // namespace forms
