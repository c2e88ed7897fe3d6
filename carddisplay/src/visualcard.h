#pragma once
// The library's own visual card for the composite controls: the visual card control's
// interface without redraws from its properties, its faces fetched in the "Stuff" folder
// below the current folder.
#include <QWidget>

#include "forms/design.h"
#include "ilvestra/VisualCardObject.h"

namespace tessivar::detail {

inline ilvestra::VisualCardObject* MakeVisualCard(QWidget* parent, const char* name, forms::TwipsRect r) {
  ilvestra::VisualCardObject::Options options;
  options.redrawFromProperties = false;
  options.fetchFacesInStuff = true;
  auto* card = new ilvestra::VisualCardObject(parent, options);
  card->setObjectName(QString::fromLatin1(name));
  forms::MoveTwips(*card, r.left, r.top, r.width, r.height);
  return card;
}

}  // namespace tessivar::detail
