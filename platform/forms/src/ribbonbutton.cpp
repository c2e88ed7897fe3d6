/*
 * A two-state picture button drawn by hand. A left click toggles its Value, shows the focus
 * outline and raises Click. A press only arms it; the release must land inside the button, while
 * it is enabled and visible, to count. Painting reads the value, outline and picture fields, and
 * each setter repaints.
 */
#include "forms/ribbonbutton.h"

#include "forms/application.h"

#include <QMouseEvent>
#include <QPainter>

#include "forms/panel3d.h"
#include "forms/text.h"

namespace forms {

RibbonButton::RibbonButton(QWidget* parent) : QWidget(parent) {}

void RibbonButton::Value(bool v) {
  value_ = v;
  update();
}

void RibbonButton::FocusOutline(bool v) {
  outline_ = v;
  update();
}

void RibbonButton::Picture(const QPixmap& v) {
  picture_ = v;
  update();
}

std::string RibbonButton::ToolTipText() const { return FromQString(toolTip()); }
void RibbonButton::ToolTipText(const std::string& v) { setToolTip(ToQString(v)); }

void RibbonButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), value_ ? QColor(224, 224, 224) : QColor(192, 192, 192));
  detail::DrawBevel(p, rect(), value_ ? Bevel::Inset : Bevel::Raised, 2);
  if (!picture_.isNull()) {
    // A pressed button's picture sits one pixel lower and to the right.
    int shift = value_ ? 1 : 0;
    QPoint at((width() - picture_.width()) / 2 + shift, (height() - picture_.height()) / 2 + shift);
    p.drawPixmap(at, picture_);
  }
  if (outline_) {
    QPen pen(Qt::black);
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.drawRect(rect().adjusted(3, 3, -4, -4));
  }
}

void RibbonButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(e);
    return;
  }
  armed_ = true;
  e->accept();
}

void RibbonButton::mouseReleaseEvent(QMouseEvent* e) {
  // A release outside the button, or of another mouse button, disarms it without a click.
  bool click = armed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  armed_ = false;
  // Only a button the user can see and use can be clicked.
  if (!click || !isEnabled() || !isVisible()) return;
  value_ = !value_;
  outline_ = true;
  update();
  // Click is raised through Dispatch after the state has toggled, so a handler reads the new
  // Value.
  Dispatch(this, [this] { emit Click(); });
}

}  // namespace forms
