/*
 * Looks up a built-in resource by number and case-insensitive type name, returning a copy of its
 * bytes or raising ResourceNotFound.
 */
#include "mirewold/Resources.h"

#include <strings.h>

#include "rt/error.h"

namespace mirewold::detail {

std::vector<uint8_t> LoadResData(int32_t id, const std::string& type) {
  for (const Resource& r : Resources()) {
    if (r.id == id && strcasecmp(r.type, type.c_str()) == 0) return std::vector<uint8_t>(r.data, r.data + r.size);
  }
  rt::Raise(rt::err::ResourceNotFound);
}

}  // namespace mirewold::detail
