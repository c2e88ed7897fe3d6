/*
 * Label is a painted caption widget: each property setter stores its value and asks for a repaint,
 * and paintEvent reads the values back. It fills the background when opaque, outlines the widget
 * when BorderStyle is 1, and draws the word-wrapped caption. Top, Left, Visible and Enabled are
 * read and written through an Extender built over the label. Mouse events go through a
 * detail::LeftClicks, which turns left-button presses, releases and double clicks into Click and
 * DblClick.
 */
#include "forms/label.h"

#include "forms/application.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "forms/extender.h"
#include "forms/text.h"
#include "forms/units.h"
#include "rt/error.h"

namespace forms {

Label::Label(QWidget* parent) : WithLook(parent, Colours::Painted) {}

void Label::Opaque(bool v) {
  opaque_ = v;
  update();
}

void Label::Alignment(LabelAlignment v) {
  alignment_ = v;
  update();
}

// Extender is built from a non-const Label, so the const getters cast const away to construct one.
float Label::Top() const { return Extender(const_cast<Label&>(*this)).Top(); }
void Label::Top(float v) { Extender(*this).Top(v); }
float Label::Left() const { return Extender(const_cast<Label&>(*this)).Left(); }
void Label::Left(float v) { Extender(*this).Left(v); }
bool Label::Visible() const { return Extender(const_cast<Label&>(*this)).Visible(); }
void Label::Visible(bool v) { Extender(*this).Visible(v); }
bool Label::Enabled() const { return Extender(const_cast<Label&>(*this)).Enabled(); }
void Label::Enabled(bool v) { Extender(*this).Enabled(v); }

void Label::BorderStyle(int16_t v) {
  // Only 0 and 1 are accepted; any other value raises before the stored style changes.
  if (v < 0 || v > 1) rt::Raise(rt::err::InvalidPropertyValue);
  borderStyle_ = v;
  update();
}

void CopyDesign(const Label& from, Label& to) {
  to.Caption(from.Caption());
  to.BackColor(from.BackColor());
  to.ForeColor(from.ForeColor());
  to.Font(from.Font()->Clone());
  to.ToolTipText(from.ToolTipText());
  to.Opaque(from.Opaque());
  to.Alignment(from.Alignment());
  to.BorderStyle(from.BorderStyle());
  to.setEnabled(from.isEnabled());
}

namespace detail {
QRect LabelCaptionRect(const Label& label) {
  // A bordered 100x20 label draws its caption in the 96x16 rectangle from (2,2), clear of the
  // outline.
  return label.BorderStyle() == 1 ? label.rect().adjusted(2, 2, -2, -2) : label.rect();
}
}  // namespace detail

void Label::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (opaque_) p.fillRect(rect(), FromOleColor(BackColor()));
  if (borderStyle_ == 1) {
    p.setPen(FromOleColor(0x80000008u));
    // Shrinking by one pixel keeps the right and bottom edges of the one-pixel outline inside the
    // widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  p.setFont(font());
  p.setPen(FromOleColor(ForeColor()));
  int align = Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
  // Any alignment other than RightJustify and Center is drawn left-aligned.
  align |= alignment_ == LabelAlignment::RightJustify ? Qt::AlignRight
           : alignment_ == LabelAlignment::Center     ? Qt::AlignHCenter
                                                      : Qt::AlignLeft;
  p.drawText(detail::LabelCaptionRect(*this), align, ToQString(Caption()));
}

void Label::mousePressEvent(QMouseEvent* e) {
  if (!clicks_.Press(e)) QWidget::mousePressEvent(e);
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
  clicks_.Release(*this, e, [this] { emit Click(); });
  QWidget::mouseReleaseEvent(e);
}

void Label::mouseDoubleClickEvent(QMouseEvent* e) {
  if (!clicks_.DoubleClick(*this, e, [this] { emit DblClick(); })) QWidget::mouseDoubleClickEvent(e);
}

namespace detail {

bool LeftClicks::Press(QMouseEvent* e) {
  inDoubleClick_ = false;
  if (e->button() != Qt::LeftButton) return false;
  e->accept();
  return true;
}

void LeftClicks::Release(const QWidget& control, QMouseEvent* e, const std::function<void()>& click) {
  // Qt sends press, release, double click, release for a double click; DoubleClick sets the flag,
  // so the last release clears it and raises no second Click.
  bool second = std::exchange(inDoubleClick_, false);
  // Click needs a left release inside the control, so letting go after dragging off raises
  // nothing.
  if (e->button() == Qt::LeftButton && !second && control.rect().contains(e->position().toPoint()))
    Dispatch(&control, click);
}

bool LeftClicks::DoubleClick(const QWidget& control, QMouseEvent* e, const std::function<void()>& dblClick) {
  if (e->button() != Qt::LeftButton) return false;
  e->accept();
  inDoubleClick_ = true;
  Dispatch(&control, dblClick);
  return true;
}

}  // namespace detail

}  // namespace forms
