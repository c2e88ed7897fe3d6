#pragma once
// The library's visual card placed as a child of a composite control, at a design place.
#include <QWidget>

#include "forms/design.h"
#include "tessivar/VisualCardObject.h"

namespace tessivar::detail {

inline VisualCardObject* MakeVisualCard(QWidget* parent, const char* name, forms::TwipsRect r) {
  return forms::Make<VisualCardObject>(parent, name, r);
}

}  // namespace tessivar::detail
