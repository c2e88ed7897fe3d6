/*
 * Draws a two-part spin button and raises SpinUp or SpinDown when the left mouse button goes down
 * on the upper or lower half. The pressed half is drawn inset until the release clears it.
 */
#include "forms/spinbutton.h"

#include "forms/application.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include "forms/panel3d.h"

namespace forms {

SpinButton::SpinButton(QWidget* parent) : QWidget(parent) {}

void SpinButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  // The lower half takes the odd pixel: a height of 21 gives halves of 10 and 11.
  int half = height() / 2;
  QRect up(0, 0, width(), half);
  QRect down(0, half, width(), height() - half);
  for (auto [r, part] : {std::pair{up, Half::Up}, std::pair{down, Half::Down}}) {
    p.fillRect(r, QColor(192, 192, 192));
    detail::DrawBevel(p, r, pressed_ == part ? Bevel::Inset : Bevel::Raised, 1);
    // An arrow a third as wide as the button, pointing away from the middle.
    int cx = r.center().x();
    int cy = r.center().y();
    // The arrow's half-width is a quarter of the half's smaller side, at least 2; for example, a
    // 16 by 10 half gives 2.
    int a = std::max(2, std::min(r.width(), r.height()) / 4);
    QPolygon arrow;
    if (part == Half::Up) arrow << QPoint(cx - a, cy + a / 2) << QPoint(cx + a, cy + a / 2) << QPoint(cx, cy - a / 2);
    else arrow << QPoint(cx - a, cy - a / 2) << QPoint(cx + a, cy - a / 2) << QPoint(cx, cy + a / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? Qt::black : Qt::gray);
    p.drawPolygon(arrow);
  }
}

void SpinButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(e);
    return;
  }
  e->accept();
  pressed_ = e->position().y() < height() / 2 ? Half::Up : Half::Down;
  update();
  // Raised once per press; holding the button down does not repeat it.
  Dispatch(this, [this] {
    if (pressed_ == Half::Up) emit SpinUp();
    else emit SpinDown();
  });
}

void SpinButton::mouseReleaseEvent(QMouseEvent* e) {
  pressed_ = Half::None;
  update();
  QWidget::mouseReleaseEvent(e);
}

}  // namespace forms
