#include "morquell/CaptionedValue.h"

#include <algorithm>

#include "forms/extender.h"
#include "rt/arith.h"

namespace morquell {

CaptionedValue::CaptionedValue(QWidget* parent, QSize designTwips, forms::TwipsRect caption)
    : forms::UserControl(parent) {
  ScaleMode(forms::ScaleUnits::Pixels);
  resize(forms::SizeTwips(designTwips.width(), designTwips.height()));
  caption_ = DressCell(forms::Make<forms::Label>(this, "labelDataLabel", caption), "???", kCaptionBack, kGrey,
                       forms::StdFont::Create("Comic Sans MS", 9.75f, true));
}

// BackColor and CaptionBackColor both colour the caption label; they differ only in the name they
// announce.
void CaptionedValue::BackColor(uint32_t v) {
  caption_->BackColor(v);
  Announce("BackColor");
}

void CaptionedValue::CaptionBackColor(uint32_t v) {
  caption_->BackColor(v);
  Announce("CaptionBackColor");
}

void CaptionedValue::CaptionColor(uint32_t v) {
  caption_->ForeColor(v);
  Announce("CaptionColor");
}

void CaptionedValue::LabelCaption(const std::string& v) {
  caption_->Caption(v);
  Announce("LabelCaption");
}

void CaptionedValue::LabelFont(std::shared_ptr<forms::StdFont> v) {
  caption_->Font(std::move(v));
  Announce("LabelFont");
}

void CaptionedValue::Width(int16_t v) {
  width_ = v;
  Announce("Width");
  LayOut();
}

// Half the pixel height, converted to an int with rt::CInt.
int CaptionedValue::HalfHeight() const { return rt::CInt(height() * 0.5); }

void CaptionedValue::Place(QWidget& child, float left, float top, float width, float height) {
  // Negative sizes are clamped to zero, e.g. a width of -5 moves the child with width 0.
  forms::Extender(child).Move(left, top, std::max(width, 0.0f), std::max(height, 0.0f));
}

forms::Label* DressCell(forms::Label* cell, const std::string& text, uint32_t back, uint32_t fore,
                        std::shared_ptr<forms::StdFont> font) {
  cell->BorderStyle(1);
  cell->Alignment(forms::LabelAlignment::Center);
  cell->Caption(text);
  cell->BackColor(back);
  cell->ForeColor(fore);
  cell->Font(std::move(font));
  return cell;
}

}  // namespace morquell
