#include "FeltPainter.h"

#include <QPainter>
#include <QRadialGradient>
#include <cstdint>

namespace tessivar::paint {

namespace {

// A small fixed hash, so the weave is the same on every run and platform.
uint32_t Mix(uint32_t x, uint32_t y) {
  uint32_t h = x * 0x9E3779B1u ^ (y + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return h;
}

}  // namespace

void FeltPainter::Paint(QPainter& p) const {
  const QRect all(0, 0, kWidth, kHeight);
  // The baize, lighter towards the middle where the table lamp falls.
  QRadialGradient glow(QPointF(kWidth * 0.5, kHeight * 0.45), kHeight * 0.75);
  glow.setColorAt(0, QColor(0x1F, 0x7A, 0x3C));
  glow.setColorAt(1, QColor(0x12, 0x52, 0x27));
  p.fillRect(all, glow);

  // The weave: single fibres a shade lighter or darker.
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      uint32_t h = Mix(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
      if ((h & 0x7) == 0) p.fillRect(x, y, 1, 1, QColor(255, 255, 255, 10 + static_cast<int>((h >> 8) & 0x0F)));
      else if ((h & 0x7) == 1) p.fillRect(x, y, 1, 1, QColor(0, 0, 0, 14 + static_cast<int>((h >> 8) & 0x0F)));
    }
  }

  // The rim where the felt meets the rail.
  QPen rim(QColor(0x0B, 0x36, 0x18));
  rim.setWidth(3);
  p.setPen(rim);
  p.setBrush(Qt::NoBrush);
  p.drawRect(all.adjusted(1, 1, -2, -2));
}

QImage FeltPainter::Picture() const {
  QImage img(kWidth, kHeight, QImage::Format_RGB32);
  QPainter p(&img);
  Paint(p);
  p.end();
  return img;
}

}  // namespace tessivar::paint
