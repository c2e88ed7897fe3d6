/*
 * MaskedEdit is a TextBox that, while Masked() holds, keeps its text in step with the mask cell
 * for cell. Literal cells stay fixed, and placeholder cells hold a digit or the prompt character.
 * Mask parses the mask into cells_, Text checks assigned text against them, PromptChar swaps the
 * prompt in place, and keyPressEvent edits one placeholder at a time through Put. Without a mask,
 * leaving the box reformats a number with format_.
 */
#include "forms/maskededit.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>
#include <cctype>

#include "forms/application.h"
#include "forms/text.h"
#include "forms/usercontrol.h"
#include "rt/error.h"
#include "rt/format.h"

namespace forms {

MaskedEdit::MaskedEdit(QWidget* parent) : TextBox(parent) {}

void MaskedEdit::Mask(const std::string& v) {
  std::vector<Cell> cells;
  for (size_t i = 0; i < v.size(); ++i) {
    // A "\" at the very end has nothing to quote and shows as itself.
    if (v[i] == '\\' && i + 1 < v.size()) cells.push_back({v[++i], false});
    else if (v[i] == kPlaceholder) cells.push_back({prompt_, true});
    else cells.push_back({v[i], false});
  }
  std::string old = TextBox::Text();
  std::string shown;
  for (size_t i = 0; i < cells.size(); ++i) {
    // Digits already in placeholder positions survive: cells placeholder, placeholder, '-',
    // placeholder over old text "12x4" give "12-4".
    bool digit = i < old.size() && std::isdigit(static_cast<unsigned char>(old[i]));
    shown += cells[i].placeholder && digit ? old[i] : cells[i].shown;
  }
  mask_ = v;
  cells_ = std::move(cells);
  // With a mask the context menu is removed, so its edit commands cannot go around keyPressEvent.
  setContextMenuPolicy(Masked() ? Qt::NoContextMenu : Qt::DefaultContextMenu);
  if (Masked()) TextBox::Text(shown);
}

void MaskedEdit::Text(const std::string& v) {
  if (Masked()) {
    // Masked text must match the cells in length and content; a mismatch raises and the text stays
    // as it was.
    bool fits = v.size() == cells_.size();
    for (size_t i = 0; fits && i < v.size(); ++i)
      fits = cells_[i].placeholder ? (std::isdigit(static_cast<unsigned char>(v[i])) || v[i] == prompt_)
                                   : v[i] == cells_[i].shown;
    if (!fits) rt::Raise(rt::err::InvalidPropertyValue);
  }
  TextBox::Text(v);
}

void MaskedEdit::PromptChar(const std::string& v) {
  if (v.size() != 1) rt::Raise(rt::err::InvalidPropertyValue);
  const char old = prompt_;
  prompt_ = v[0];
  for (Cell& c : cells_)
    if (c.placeholder) c.shown = prompt_;
  if (!Masked()) return;
  std::string t = TextBox::Text();
  for (size_t i = 0; i < cells_.size() && i < t.size(); ++i)
    if (cells_[i].placeholder && t[i] == old) t[i] = prompt_;
  TextBox::Text(t);
}

void MaskedEdit::focusOutEvent(QFocusEvent* e) {
  TextBox::focusOutEvent(e);
  double number = 0;
  if (format_.empty() || Masked() || !rt::TryParseGroupedNumber(TextBox::Text(), number)) return;
  TextBox::Text(rt::Format(number, format_));
}

int MaskedEdit::PlaceholderFrom(int from) const {
  for (int i = std::max(from, 0); i < static_cast<int>(cells_.size()); ++i)
    if (cells_[static_cast<size_t>(i)].placeholder) return i;
  return -1;
}

int MaskedEdit::PlaceholderBefore(int from) const {
  for (int i = std::min(from, static_cast<int>(cells_.size())) - 1; i >= 0; --i)
    if (cells_[static_cast<size_t>(i)].placeholder) return i;
  return -1;
}

void MaskedEdit::Put(int at, char c, int caret) {
  std::string t = TextBox::Text();
  // at must index the current text; callers take it from cells_, whose length matches the masked
  // text.
  t[static_cast<size_t>(at)] = c;
  TextBox::Text(t);
  setCursorPosition(caret);
}

void MaskedEdit::keyPressEvent(QKeyEvent* e) {
  if (!Masked()) {
    TextBox::keyPressEvent(e);
    return;
  }
  // Nothing reaches the text but through the mask.
  for (auto k : {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo,
                 QKeySequence::DeleteEndOfWord, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfLine})
    if (e->matches(k)) {
      e->accept();
      return;
    }
  int16_t ascii = detail::KeyAsciiOf(*e);
  if (ascii) Dispatch(this, [this, ascii] { emit KeyPress(ascii); });
  int caret = cursorPosition();
  if (e->key() == Qt::Key_Delete) {
    if (int at = PlaceholderFrom(caret); at >= 0) Put(at, prompt_, caret);
  } else if (e->key() == Qt::Key_Backspace) {
    if (int at = PlaceholderBefore(caret); at >= 0) Put(at, prompt_, at);
  } else if (ascii >= '0' && ascii <= '9') {
    // Digits skip literals: over cells placeholder, placeholder, '-', placeholder, typing 7 with
    // the caret at 2 writes index 3 and leaves the caret at 4. Other printable keys are dropped.
    if (int at = PlaceholderFrom(caret); at >= 0) Put(at, static_cast<char>(ascii), at + 1);
  } else if (ascii == 0 || ascii == 9 || ascii == 13 || ascii == 27) {
    // Keys that move the caret or leave the box.
    QLineEdit::keyPressEvent(e);
    return;
  }
  e->accept();
}

}  // namespace forms
