#pragma once
// What every stand-in shows the same way: its caption, back and fore colours, font and
// tool tip. A stand-in inherits it with its Qt widget through WithLook<Widget>; each says
// which palette roles carry its colours (or that it paints them itself) and, when its
// caption is a Qt text, how to show it.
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

template <class Widget>
class WithLook;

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
  virtual ~Look() = default;
  // Shows a new caption; by default the widget is drawn again.
  virtual void ShowCaption(const QString& text);

  QWidget* self_;

 private:
  template <class Widget>
  friend class WithLook;
  // Keeps the settings only: the widget is shown them by ShowLook, once it is whole.
  Look(QWidget* self, Colours colours, uint32_t back, uint32_t fore);
  void ShowLook();
  void ApplyColours();

  Colours colours_;
  std::string caption_;
  uint32_t backColor_;
  uint32_t foreColor_;
  WidgetFont font_;
};

// The base of a stand-in: its Qt widget, then its Look, shown (font, colours) in this body,
// where the object is a WithLook: the change events Qt sends reach the Qt widget's handlers,
// never the stand-in's, whose members are not made yet (from the Look's own constructor, a
// base beside the widget, they reached them under clang).
template <class Widget>
class WithLook : public Widget, public Look {
 protected:
  // Back: button face; fore: button text.
  WithLook(QWidget* parent, Colours colours, uint32_t back = 0x8000000Fu, uint32_t fore = 0x80000012u)
      : Widget(parent), Look(this, colours, back, fore) {
    ShowLook();
  }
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
