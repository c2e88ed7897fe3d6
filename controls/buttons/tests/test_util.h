#pragma once
// Small helpers shared by the button controls' tests.
#include <QString>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "forms/text.h"
#include "rt/error.h"
#include "testsupport.h"

namespace fenmorrow_test {

using rt::testing::ErrorOf;

// The named child of a control (the design's own names), which must exist.
template <class T>
T& Child(const QWidget& control, const char* name) {
  T* c = control.findChild<T*>(QString::fromLatin1(name));
  if (!c) throw std::runtime_error(std::string("no child ") + name);
  return *c;
}

// The element of a control array with the given index.
template <class T>
T& Element(const QWidget& control, const char* name, int index) {
  for (T* c : control.findChildren<T*>(QString::fromLatin1(name)))
    if (c->property("forms_index").toInt() == index) return *c;
  throw std::runtime_error(std::string("no element ") + name + "(" + std::to_string(index) + ")");
}

}  // namespace fenmorrow_test
