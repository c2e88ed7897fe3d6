#pragma once
// The captioned value controls whose value part is a box the user can type in (a text
// box or a masked edit box): the caption cell over the box, and the members that read
// and set the box. Every getter reads the box itself, so what the user typed reads back.
#include <cstdint>
#include <memory>
#include <string>

#include "morquell/CaptionedValue.h"

namespace morquell {

template <class Box>
class CaptionedBox : public CaptionedValue {
 public:
  // The box's own font object: a change made through it shows at once.
  std::shared_ptr<forms::StdFont> DataFont() const { return box_->Font(); }
  // The box shows the given font object from now on.
  void DataFont(std::shared_ptr<forms::StdFont> v) {
    box_->Font(std::move(v));
    Announce("DataFont");
  }
  std::string Text() const { return box_->Text(); }
  void Text(const std::string& v) {
    box_->Text(v);
    Announce("Text");
  }
  uint32_t TextBackColor() const { return box_->BackColor(); }
  void TextBackColor(uint32_t v) {
    box_->BackColor(v);
    Announce("TextBackColor");
  }
  uint32_t TextColor() const { return box_->ForeColor(); }
  void TextColor(uint32_t v) {
    box_->ForeColor(v);
    Announce("TextColor");
  }

 protected:
  // The box is made at its design rectangle with its design text, in Comic Sans MS 9.75
  // bold and the system's window colours.
  CaptionedBox(QWidget* parent, QSize designTwips, forms::TwipsRect caption, const char* boxName,
               forms::TwipsRect box, const std::string& text)
      : CaptionedValue(parent, designTwips, caption) {
    box_ = forms::Make<Box>(this, boxName, box);
    box_->Font(forms::StdFont::Create("Comic Sans MS", 9.75f, true));
    if (!text.empty()) box_->Text(text);
  }

  Box* box_;
};

}  // namespace morquell
