#pragma once
// Placing a user control inside another control, in the order a host window places one:
// the control is made, named, put at its design rectangle and given its first resize,
// and only then reads its saved properties, so what it loads is what shows.
#include "forms/design.h"
#include "forms/propertybag.h"

namespace forms {

namespace detail {
// Delivers a resize the control has not yet seen (a hidden widget's size is set without
// one); nothing when it has seen its size.
void DeliverFirstResize(QWidget* control);
}  // namespace detail

template <class T>
T* Site(QWidget* parent, const char* name, TwipsRect r, const PropertyBag& bag = PropertyBag()) {
  T* c = Make<T>(parent, name, r);
  detail::DeliverFirstResize(c);
  c->ReadProperties(bag);
  return c;
}

// The same for element `index` of a control array.
template <class T>
T* Site(ControlArray<T>& array, int16_t index, QWidget* parent, TwipsRect r, const PropertyBag& bag = PropertyBag()) {
  T* c = Make<T>(array, index, parent, r);
  detail::DeliverFirstResize(c);
  c->ReadProperties(bag);
  return c;
}

}  // namespace forms
