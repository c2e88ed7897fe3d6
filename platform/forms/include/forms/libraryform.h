#pragma once
// A library's own window, of which the library has one instance: made (loaded) by the
// first use, unloaded by Unload (its Close), made afresh by the next use, and dropped by
// the process reset as by a fresh load of the library. Each library that instantiates
// LibraryForm<F> keeps its own instance.
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "rt/state.h"

namespace forms {

template <class F>
class LibraryForm {
 public:
  // The loaded window, loaded (hidden) when there is none. What the window's constructor
  // raises reaches the caller, and no window stays loaded.
  static F& Instance() {
    QPointer<F>& slot = Slot();
    if (!slot) slot = new F();
    return *slot;
  }
  static bool Loaded() { return !Slot().isNull(); }
  // Hides the window and lets it go; the next Instance makes a new one.
  static void Unload() {
    QPointer<F>& slot = Slot();
    F* form = slot.data();
    slot.clear();
    if (!form) return;
    form->hide();
    form->deleteLater();
  }

 private:
  static QPointer<F>& Slot() {
    static QPointer<F>* slot = [] {
      auto* s = new QPointer<F>();
      rt::RegisterProcessReset([s] {
        F* form = s->data();
        s->clear();
        delete form;
      });
      return s;
    }();
    return *slot;
  }
};

}  // namespace forms
