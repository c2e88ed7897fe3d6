/*
 * Wraps QComboBox in the platform's list-and-text behaviour: a user's pick emits Click and a
 * user's edit emits Change, both through Dispatch. Changes made from code go through
 * QSignalBlocker, so they raise their events themselves, or none at all. DesignStyle decides
 * whether there is an editable text part, and the item, text and index setters each check their
 * bounds and raise platform errors on bad input.
 */
#include "forms/combobox.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include "forms/application.h"
#include "forms/text.h"
#include "rt/error.h"

namespace forms {

namespace {
// Each item's number is stored under this role, and AddItem starts it at 0.
constexpr int kItemDataRole = Qt::UserRole;
constexpr int32_t kTextIsReadOnly = 383;
}  // namespace

// Window background and window text, as a text box.
ComboBox::ComboBox(QWidget* parent) : WithLook(parent, Colours::Base, 0x80000005u, 0x80000008u) {
  setEditable(false);
  // Qt would add typed texts as items and complete them from the list; the platform does
  // neither.
  setInsertPolicy(QComboBox::NoInsert);
  // Only activated is connected, so a selection changed from code raises no Click by this route.
  connect(this, &QComboBox::activated, this, [this] { Dispatch(this, [this] { emit Click(); }); });
}

// Any style but DropdownList gets a text part. The early return keeps an unchanged style from
// connecting the edit handler twice.
void ComboBox::DesignStyle(ComboStyle style) {
  style_ = style;
  const bool editable = style != ComboStyle::DropdownList;
  if (editable == isEditable()) return;
  setEditable(editable);
  if (!editable) return;
  setCompleter(nullptr);
  // An edit leaves no item selected, as the platform's text part does.
  connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
    // Deselecting can change the edit text, so the typed text and cursor are saved and put back
    // after it.
    if (currentIndex() != -1) {
      const int cursor = lineEdit()->cursorPosition();
      SelectQuietly(-1);
      lineEdit()->setText(text);
      lineEdit()->setCursorPosition(cursor);
    }
    Dispatch(this, [this] { emit Change(); });
  });
}

// Blocks every signal of the box, so neither activated nor the index signals fire for this change.
void ComboBox::SelectQuietly(int index) {
  QSignalBlocker quiet(this);
  setCurrentIndex(index);
}

// With no Index the item is appended. The valid range is 0 to count(), so with 3 items Index 3
// appends and Index 4 raises.
void ComboBox::AddItem(const std::string& item, std::optional<int16_t> Index) {
  const int at = Index ? *Index : count();
  if (at < 0 || at > count()) rt::Raise(rt::err::InvalidCall);
  QSignalBlocker quiet(this);
  const int selected = currentIndex();
  // Qt may select the first item inserted into an empty box and replace the edit text, so the
  // selection and text are saved and put back.
  const QString text = isEditable() ? currentText() : QString();
  insertItem(at, ToQString(item), QVariant(0));
  if (selected == -1) {
    setCurrentIndex(-1);  // adding selects nothing
    if (isEditable()) setEditText(text);
  }
}

// The edit text is emptied too, so no stale text is left in the text part.
void ComboBox::Clear() {
  QSignalBlocker quiet(this);
  clear();
  if (isEditable()) setEditText(QString());
}

std::string ComboBox::List(int16_t index) const {
  if (index < 0 || index >= count()) rt::Raise(rt::err::InvalidPropertyArrayIndex);
  return FromQString(itemText(index));
}

// Index -1 deselects without a Click. Setting the current index again does nothing and raises no
// event.
void ComboBox::ListIndex(int16_t v) {
  if (v < -1 || v >= count()) rt::Raise(rt::err::InvalidPropertyValue);
  if (v == currentIndex()) return;
  SelectQuietly(v);
  if (v >= 0) emit Click();
}

int32_t ComboBox::ItemData(int16_t index) const {
  if (index < 0 || index >= count()) rt::Raise(rt::err::InvalidPropertyArrayIndex);
  return itemData(index, kItemDataRole).toInt();
}

void ComboBox::ItemData(int16_t index, int32_t v) {
  if (index < 0 || index >= count()) rt::Raise(rt::err::InvalidPropertyArrayIndex);
  setItemData(index, QVariant(v), kItemDataRole);
}

std::string ComboBox::Text() const { return FromQString(currentText()); }

// Without a text part, the text must match an item exactly, with case, or the read-only error is
// raised. Change is emitted directly rather than through Dispatch.
void ComboBox::Text(const std::string& v) {
  const QString text = ToQString(v);
  if (text == currentText()) return;
  if (!isEditable()) {
    const int at = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at < 0) rt::Raise(kTextIsReadOnly, "", "'Text' property is read-only");
    SelectQuietly(at);
    emit Change();
    return;
  }
  {
    QSignalBlocker quiet(this);
    // The selection is kept only when the selected item already has this text, so Text "abc" with
    // item "abc" selected keeps it selected.
    if (currentIndex() != -1 && itemText(currentIndex()) != text) setCurrentIndex(-1);
    setEditText(text);
  }
  emit Change();
}

}  // namespace forms
