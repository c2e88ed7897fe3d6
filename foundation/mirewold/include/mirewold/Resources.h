#pragma once
// The resources built into this library: loaded by number and type name, as the run
// time's resource loader does from a component's own file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace mirewold::detail {

struct Resource {
  const char* type;  // upper case
  int32_t id;
  const unsigned char* data;
  size_t size;
};

// Every resource of the library (the sound clips, made at build time).
const std::vector<Resource>& Resources();

// The bytes of resource `id` of type `type` (type names compare without regard to case);
// a missing one raises 326.
std::vector<uint8_t> LoadResData(int32_t id, const std::string& type);

}  // namespace mirewold::detail
