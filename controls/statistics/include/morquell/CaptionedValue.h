#pragma once
// What the captioned value controls share: a caption cell, `labelDataLabel`, over a value
// part that each control adds. The caption cell is a label with a single-line border and
// centred text that wraps at blanks and is cut off where it does not fit; it never sizes
// itself to its text. The controls lay out their children in pixels, their own scale.
//
// BackColor is a second name of CaptionBackColor. Every let and set announces its own
// name to the container (PropertyChanged). Width is kept, saved and loaded, and its let
// lays the control out again, but it sizes nothing: the control's real width is the one
// its container gives it (the base's own size in twips stays UserControl::Width).
#include <cstdint>
#include <memory>
#include <string>

#include "forms/design.h"
#include "forms/font.h"
#include "forms/label.h"
#include "forms/usercontrol.h"

namespace morquell {

class CaptionedValue : public forms::UserControl {
 public:
  uint32_t BackColor() const { return caption_->BackColor(); }
  void BackColor(uint32_t v);
  uint32_t CaptionBackColor() const { return caption_->BackColor(); }
  void CaptionBackColor(uint32_t v);
  uint32_t CaptionColor() const { return caption_->ForeColor(); }
  void CaptionColor(uint32_t v);
  std::string LabelCaption() const { return caption_->Caption(); }
  void LabelCaption(const std::string& v);
  // The caption cell's own font object: a change made through it shows at once.
  std::shared_ptr<forms::StdFont> LabelFont() const { return caption_->Font(); }
  // The caption cell shows the given font object from now on.
  void LabelFont(std::shared_ptr<forms::StdFont> v);
  int16_t Width() const { return width_; }
  void Width(int16_t v);

  // The design colours of a caption cell, and the grey that a colour missing from a
  // saved bag loads as.
  static constexpr uint32_t kCaptionBack = 0x00FFFFFFu;
  static constexpr uint32_t kGrey = 0x00808080u;

 protected:
  // Sized to its design size in twips, with the caption cell at its design rectangle.
  CaptionedValue(QWidget* parent, QSize designTwips, forms::TwipsRect caption);

  void Announce(const char* name) { emit PropertyChanged(QString::fromLatin1(name)); }
  // Lays the children out for the control's inner size (pixels). Runs on every resize
  // and after every Width let.
  virtual void LayOut() = 0;
  void Resize() override { LayOut(); }

  // Half the inner height, halves to even.
  int HalfHeight() const;
  // Sets a child's place in pixels; a size that would be negative is 0.
  static void Place(QWidget& child, float left, float top, float width, float height);

  forms::Label* caption_;

 private:
  int16_t width_ = 0;
};

// A label dressed as a caption or value cell: single-line border, centred, opaque, with
// its design text, colours and font. Returns the cell.
forms::Label* DressCell(forms::Label* cell, const std::string& text, uint32_t back, uint32_t fore,
                        std::shared_ptr<forms::StdFont> font);

}  // namespace morquell
