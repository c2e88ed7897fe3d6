#pragma once
// The casino records are declared with RT_FIELDS and travel through rt's record codec;
// the library's code names the codec's functions as its own. Fixed texts held as byte
// arrays have their helpers here.
#include <cstddef>
#include <cstdint>
#include <string>

#include "rt/bounded.h"
#include "rt/fields.h"
#include "rt/variant.h"

namespace ostrevin {

using rt::Decode;
using rt::Encode;
using rt::EncodedSize;

// Fixed texts held as bytes (a casino name of 25, a font name of 30): the text cut or
// filled with blanks to the array's length, and back as all its bytes.
template <class A>
void SetText(A& bytes, const std::string& text) {
  auto& d = bytes.Data();
  for (size_t i = 0; i < d.size(); ++i) d[i] = i < text.size() ? static_cast<uint8_t>(text[i]) : uint8_t{' '};
}
template <class A>
std::string TextOf(const A& bytes) {
  return std::string(bytes.Data().begin(), bytes.Data().end());
}

}  // namespace ostrevin
