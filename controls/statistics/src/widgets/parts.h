#pragma once
// Placing the statistics widgets' parts in a control that lays them out in pixels.
#include <QWidget>
#include <algorithm>

#include "forms/design.h"
#include "forms/extender.h"

namespace morquell::detail {

// Puts a part at a design rectangle given in twips, keeping the fractions of a pixel
// (1160 twips stay 77.33 pixels).
inline void PlaceTwips(QWidget& part, forms::TwipsRect r) {
  constexpr float t = forms::kTwipsPerPixel;
  forms::Extender(part).Move(r.left / t, r.top / t, r.width / t, r.height / t);
}

// Sets a part's place in pixels; a size that would be negative is 0.
inline void PlaceCell(QWidget& part, float left, float top, float width, float height) {
  forms::Extender(part).Move(left, top, std::max(width, 0.0f), std::max(height, 0.0f));
}

}  // namespace morquell::detail

#include <initializer_list>
#include <string>

#include "forms/propertybag.h"
#include "forms/propertytable.h"

namespace morquell::detail {

// Writes the table's rows to the bag but those named (read, never saved).
template <class C>
void WriteAllBut(const forms::PropertyTable<C>& table, const C& c, forms::PropertyBag& bag,
                 std::initializer_list<const char*> unsaved) {
  forms::PropertyBag all;
  table.Write(c, all);
  for (const std::string& name : all.Names()) {
    bool skip = false;
    for (const char* u : unsaved) skip = skip || name == u;
    if (!skip) bag.WriteProperty(name, all.ReadProperty(name));
  }
}

}  // namespace morquell::detail
