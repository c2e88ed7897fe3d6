/*
 * Panel3D is a painted panel. paintEvent fills the back colour and draws the outer bevel. For the
 * left-to-right flood type it then fills FloodPercent of the inner area, optionally labelled with
 * the percentage, and last draws the caption inside the bevel. Its setters store a value and
 * repaint. Mouse input becomes MouseDown, MouseMove, Click and DblClick, with pixel coordinates
 * scaled by kTwipsPerPixel. pressed_ ties a left press to the release that makes a Click.
 */
#include "forms/panel3d.h"

#include "forms/application.h"

#include <QMouseEvent>
#include <QPainter>

#include "forms/text.h"
#include "rt/error.h"
#include "forms/units.h"
#include "forms/usercontrol.h"

namespace forms {

namespace detail {

void DrawBevel(QPainter& p, const QRect& r, Bevel bevel, int width) {
  // Each ring i is drawn one pixel further in: width 2 on a 100x20 rectangle gives rings spanning
  // x 0 to 98 and 1 to 97.
  if (bevel == Bevel::None || width <= 0) return;
  QColor light(255, 255, 255);
  QColor dark(128, 128, 128);
  QColor topLeft = bevel == Bevel::Raised ? light : dark;
  // Raised lights the top and left edges; any other bevel but None swaps the two colours.
  QColor bottomRight = bevel == Bevel::Raised ? dark : light;
  for (int i = 0; i < width; ++i) {
    QRect b = r.adjusted(i, i, -i - 1, -i - 1);
    p.setPen(topLeft);
    p.drawLine(b.topLeft(), b.topRight());
    p.drawLine(b.topLeft(), b.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(b.bottomLeft(), b.bottomRight());
    p.drawLine(b.topRight(), b.bottomRight());
  }
}

}  // namespace detail

Panel3D::Panel3D(QWidget* parent) : WithLook(parent, Colours::Painted) {
  // Moves arrive with no button held too.
  setMouseTracking(true);
}

void Panel3D::CaptionAlignment(Qt::Alignment v) {
  captionAlignment_ = v;
  update();
}

void Panel3D::CaptionPosition(int32_t v) {
  captionPosition_ = v;
  // Only 0, 3 and 6 set an alignment; other values are stored but leave the alignment as it was.
  switch (v) {
    case 0: CaptionAlignment(Qt::AlignTop | Qt::AlignLeft); break;
    case 3: CaptionAlignment(Qt::AlignTop | Qt::AlignRight); break;
    case 6: CaptionAlignment(Qt::AlignTop | Qt::AlignHCenter); break;
    default: break;
  }
}

void Panel3D::BevelOuter(Bevel v) {
  bevelOuter_ = v;
  update();
}

void Panel3D::BevelWidth(int16_t v) {
  bevelWidth_ = v;
  update();
}

void Panel3D::FloodType(int16_t v) {
  floodType_ = v;
  update();
}

void Panel3D::FloodPercent(int16_t v) {
  if (v < 0 || v > 100) rt::Raise(rt::err::InvalidPropertyValue);
  floodPercent_ = v;
  update();
}

void Panel3D::FloodShowPct(bool v) {
  floodShowPct_ = v;
  update();
}

void Panel3D::FloodColor(uint32_t v) {
  floodColor_ = v;
  update();
}

void Panel3D::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), FromOleColor(BackColor()));
  detail::DrawBevel(p, rect(), bevelOuter_, bevelWidth_);
  // The bevel's width counts toward the inset only when a bevel is drawn.
  int inset = bevelOuter_ == Bevel::None ? 0 : bevelWidth_;
  if (floodType_ == kFloodLeftToRight) {
    QRect inner = rect().adjusted(inset, inset, -inset, -inset);
    // Multiplying before dividing keeps the fraction: an inner width of 200 at 37 percent fills 74
    // pixels.
    p.fillRect(QRect(inner.left(), inner.top(), inner.width() * floodPercent_ / 100, inner.height()),
               FromOleColor(floodColor_));
    if (floodShowPct_) {
      p.setFont(font());
      p.setPen(FromOleColor(ForeColor()));
      p.drawText(inner, Qt::AlignCenter, QString::number(floodPercent_) + QLatin1Char('%'));
    }
  }
  if (Caption().empty()) return;
  p.setFont(font());
  p.setPen(FromOleColor(ForeColor()));
  p.drawText(rect().adjusted(inset + 2, inset + 1, -inset - 2, -inset - 1),
             static_cast<int>(captionAlignment_) | Qt::TextShowMnemonic, ToQString(Caption()));
}

void Panel3D::mousePressEvent(QMouseEvent* e) {
  QPointF pos = e->position();
  // Only a left press arms Click; any press still raises MouseDown.
  pressed_ = e->button() == Qt::LeftButton;
  Dispatch(this, [&] {
    emit MouseDown(detail::ButtonMask(e->button()), detail::ShiftMask(e->modifiers()),
                   static_cast<float>(pos.x() * kTwipsPerPixel), static_cast<float>(pos.y() * kTwipsPerPixel));
  });
  e->accept();
}

void Panel3D::mouseMoveEvent(QMouseEvent* e) {
  QPointF pos = e->position();
  // A move over a control inside the panel that the control leaves is not the panel's.
  if (!childAt(pos.toPoint()))
    Dispatch(this, [&] {
      emit MouseMove(detail::ButtonMask(e->buttons()), detail::ShiftMask(e->modifiers()),
                     static_cast<float>(pos.x() * kTwipsPerPixel), static_cast<float>(pos.y() * kTwipsPerPixel));
    });
  e->accept();
}

void Panel3D::mouseReleaseEvent(QMouseEvent* e) {
  // A Click needs a left press and a left release inside the panel; pressed_ is reset either way.
  const bool clicked = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  pressed_ = false;
  if (clicked) Dispatch(this, [this] { emit Click(); });
  e->accept();
}

void Panel3D::mouseDoubleClickEvent(QMouseEvent* e) {
  // Any button's double click raises DblClick; the release after it finds pressed_ cleared and
  // raises no Click.
  Dispatch(this, [this] { emit DblClick(); });
  e->accept();
}

}  // namespace forms
