/*
 * Raises the platform's control-array errors, with a message naming the missing index where there
 * is one.
 */
#include "forms/controlarray.h"

#include "rt/error.h"

namespace forms {

void RaiseControlArrayElementMissing(int32_t index) {
  rt::Raise(kControlArrayElementMissing, "", "Control array element '" + std::to_string(index) + "' doesn't exist");
}

void RaiseCantUnloadDesignElement() { rt::Raise(kCantUnloadDesignElement, "", "Can't unload controls created at design time"); }

}  // namespace forms
