// Any text as a saved property bag: it reads or stops with type mismatch (13), and what
// it reads is written and read back to the same text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "forms/propertybag.h"
#include "rt/error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  forms::PropertyBag bag;
  try {
    bag = forms::PropertyBag::FromText(text);
  } catch (const rt::RuntimeError& e) {
    if (e.Number() != rt::err::TypeMismatch) std::abort();
    return 0;
  }
  const std::string once = bag.ToText();
  if (forms::PropertyBag::FromText(once).ToText() != once) std::abort();
  return 0;
}
