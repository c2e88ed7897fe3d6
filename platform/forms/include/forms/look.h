#pragma once
// What every stand-in shows the same way: its caption, back and fore colours, font and
// tool tip. The stand-ins inherit it beside their Qt widget; each says which palette
// roles carry its colours (or that it paints them itself) and, when its caption is a
// Qt text, how to show it.
#include <QAbstractButton>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "forms/font.h"

namespace forms {

class Look {
 public:
  Look(const Look&) = delete;
  Look& operator=(const Look&) = delete;

  // "&" marks the access key, as on the platform.
  const std::string& Caption() const { return caption_; }
  void Caption(const std::string& v);
  // Platform colour numbers (0x00BBGGRR, or a system colour).
  uint32_t BackColor() const { return backColor_; }
  void BackColor(uint32_t v);
  uint32_t ForeColor() const { return foreColor_; }
  void ForeColor(uint32_t v);
  // The font object, shared: a change made through any holder is shown at once.
  std::shared_ptr<StdFont> Font() const { return font_.Get(); }
  void Font(std::shared_ptr<StdFont> v) { font_.Set(std::move(v)); }
  std::string ToolTipText() const;
  void ToolTipText(const std::string& v);

 protected:
  // The palette roles that carry the colours; Painted: the widget draws them itself.
  enum class Colours { Painted, Window, Button, Base };
  Look(QWidget* self, Colours colours, uint32_t back = 0x8000000Fu, uint32_t fore = 0x80000012u);
  virtual ~Look() = default;
  // Shows a new caption; by default the widget is drawn again.
  virtual void ShowCaption(const QString& text);

  QWidget* self_;

 private:
  void ApplyColours();

  Colours colours_;
  std::string caption_;
  uint32_t backColor_;
  uint32_t foreColor_;
  WidgetFont font_;
};

namespace detail {
// Check boxes and option buttons draw as the platform does: a 13-pixel indicator, 4
// pixels of gap, and the caption wrapped at blanks in the rest of the width (the
// indicator at the right and the caption before it when laid out right to left).
inline constexpr int kIndicatorSize = 13;
inline constexpr int kIndicatorGap = 4;
QRect IndicatorRect(const QWidget& button);
QRect IndicatorCaptionRect(const QWidget& button);
inline constexpr int kIndicatorCaptionFlags = Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
// Paints such a button: its indicator (a box, or a circle when radio) and its caption.
void PaintIndicatorButton(QAbstractButton& button, bool radio);
// Captions of command buttons are laid out inside the outer edge; the platform draws
// them over the inner bevel where they need the room.
inline QRect CommandCaptionRect(const QRect& face) { return face.adjusted(1, 1, -1, -1); }
}  // namespace detail

}  // namespace forms
