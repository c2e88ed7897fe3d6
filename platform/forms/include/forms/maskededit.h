#pragma once
// The masked edit box: a text box whose text follows an input mask. In the mask, "#"
// stands for one digit and "\" shows the next character as it stands; every other
// character is shown as it stands, so a mask of digits, blanks and separators ("  012",
// "1,019") shows exactly those characters. With an empty mask it is a plain text box.
// A placeholder not yet filled shows "_"; typed digits fill the placeholders from the
// caret on, backspace and delete empty them, other characters are refused.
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
  // or "_" at each placeholder) is an invalid property value (380) and changes nothing.
  void Text(const std::string& v);

  static constexpr char kPlaceholder = '#';
  static constexpr char kPrompt = '_';

 protected:
  void keyPressEvent(QKeyEvent* e) override;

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
};

}  // namespace forms
