#pragma once
// The label: a caption drawn in its font and fore colour, over its back colour or, with
// a transparent back style, over whatever lies behind it. "&" underlines the next
// character, as on the platform ("&&" is one ampersand). Long captions wrap at blanks.
// Class libraries move and show it through rt::LabelSurface, in its container's units.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "forms/look.h"
#include "rt/label.h"

namespace forms {

enum class LabelAlignment : int16_t { LeftJustify = 0, RightJustify = 1, Center = 2 };

namespace detail {
// The platform's clicks on a windowless control: Click on a left release inside it, and
// DblClick on the second press, whose release raises no Click. Each answers whether it
// took the event; the control hands the others on to QWidget.
class LeftClicks {
 public:
  // Taking the press makes the release come to the control too.
  bool Press(QMouseEvent* e);
  void Release(const QWidget& control, QMouseEvent* e, const std::function<void()>& click);
  bool DoubleClick(const QWidget& control, QMouseEvent* e, const std::function<void()>& dblClick);

 private:
  bool inDoubleClick_ = false;
};
}  // namespace detail

class Label : public WithLook<QWidget>, public rt::LabelSurface {
  Q_OBJECT

 public:
  explicit Label(QWidget* parent = nullptr);

  // false: transparent (the back colour is not drawn).
  bool Opaque() const { return opaque_; }
  void Opaque(bool v);
  LabelAlignment Alignment() const { return alignment_; }
  void Alignment(LabelAlignment v);
  // 0 none, 1 a single dark line just inside the bounds (the caption keeps a pixel of
  // room inside it); any other value is an invalid property value (380).
  int16_t BorderStyle() const { return borderStyle_; }
  void BorderStyle(int16_t v);

  float Top() const override;
  void Top(float v) override;
  float Left() const override;
  void Left(float v) override;
  bool Visible() const override;
  void Visible(bool v) override;
  bool Enabled() const override;
  void Enabled(bool v) override;

 signals:
  void Click();
  // A double-click arrives as the platform delivers it: Click for the first click, then
  // DblClick for the second (which raises no Click of its own).
  void DblClick();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  bool opaque_ = true;
  detail::LeftClicks clicks_;
  LabelAlignment alignment_ = LabelAlignment::LeftJustify;
  int16_t borderStyle_ = 0;
};

// What a label loaded into a control array takes over from the element it copies: its
// caption, colours, font (a copy of its own), tool tip, back style, alignment, border
// and whether it is enabled.
void CopyDesign(const Label& from, Label& to);

namespace detail {
// The rectangle inside which a label lays out its caption.
QRect LabelCaptionRect(const Label& label);
}  // namespace detail

}  // namespace forms
