#pragma once
// The words a control's design is written in: sizes and places in twips, and children
// made, named and placed in one line. A design value stays the number the designer
// wrote; the conversion to pixels happens here, to the nearest pixel.
#include <QSize>
#include <QWidget>
#include <cstdint>

#include "forms/controlarray.h"
#include "forms/extender.h"
#include "forms/units.h"

namespace forms {

// A rectangle in twips: left, top, width, height.
struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// A size given in twips, in pixels: resize(SizeTwips(1455, 1695)).
inline QSize SizeTwips(int width, int height) {
  return QSize(detail::ToPixels(width, kTwipsPerPixel), detail::ToPixels(height, kTwipsPerPixel));
}

// Makes a child of the given class on the parent, names it and places it at the design
// rectangle (twips, whatever the parent's scale).
template <class T>
T* Make(QWidget* parent, const char* name, TwipsRect r) {
  T* c = new T(parent);
  c->setObjectName(QString::fromLatin1(name));
  MoveTwips(*c, r.left, r.top, r.width, r.height);
  return c;
}

// Makes element `index` of a control array on the parent, placed at the design rectangle.
template <class T>
T* Make(ControlArray<T>& array, int16_t index, QWidget* parent, TwipsRect r) {
  T* c = array.Add(index, new T(parent));
  MoveTwips(*c, r.left, r.top, r.width, r.height);
  return c;
}

}  // namespace forms
