#pragma once
// The masked edit box: a text box whose text follows an input mask. In the mask, "#"
// stands for one digit and "\" shows the next character as it stands; every other
// character is shown as it stands, so a mask of digits, blanks and separators ("  012",
// "1,019") shows exactly those characters. With an empty mask it is a plain text box.
// A placeholder not yet filled shows the prompt character ("_" unless set); typed digits
// fill the placeholders from the caret on, backspace and delete empty them, other
// characters are refused. A box with a Format shows a number in that pattern (rt::Format)
// once the focus leaves it. Change (of the text box) follows every change of the text.
#include <string>
#include <vector>

#include "forms/textbox.h"

namespace forms {

class MaskedEdit : public TextBox {
  Q_OBJECT

 public:
  explicit MaskedEdit(QWidget* parent = nullptr);

  // A new mask keeps the digits that stand at its placeholders' places in the text.
  const std::string& Mask() const { return mask_; }
  void Mask(const std::string& v);
  // The text as shown: the mask's characters with the placeholders' digits (or "_").
  std::string Text() const { return TextBox::Text(); }
  // With a mask, a text that does not fit it (its length, its fixed characters, a digit
  // or the prompt character at each placeholder) is an invalid property value (380) and
  // changes nothing.
  void Text(const std::string& v);
  // The character an unfilled placeholder shows; a new one takes the old one's places.
  // Anything but one character is an invalid property value (380).
  std::string PromptChar() const { return std::string(1, prompt_); }
  void PromptChar(const std::string& v);
  // The pattern a number in the box is shown in when the box loses the focus ("" none).
  const std::string& Format() const { return format_; }
  void Format(const std::string& v) { format_ = v; }

  static constexpr char kPlaceholder = '#';

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  struct Cell {
    char shown;
    bool placeholder;
  };
  bool Masked() const { return !cells_.empty(); }
  // The first placeholder at or after position `from` (forward) or before it; -1 if none.
  int PlaceholderFrom(int from) const;
  int PlaceholderBefore(int from) const;
  void Put(int at, char c, int caret);

  std::string mask_;
  std::vector<Cell> cells_;
  char prompt_ = '_';
  std::string format_;
};

}  // namespace forms
