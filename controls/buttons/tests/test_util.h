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

// A new empty folder under the system's temporary folder.
inline std::filesystem::path FreshFolder() {
  static std::mt19937_64 gen(std::random_device{}());
  auto dir = std::filesystem::temp_directory_path() / ("fenmorrow_" + std::to_string(gen()));
  std::filesystem::create_directories(dir);
  return dir;
}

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
