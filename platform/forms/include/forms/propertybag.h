#pragma once
// The property bag in which a control keeps its design-time properties between loads of
// its host window. Names are matched regardless of case; entries keep the order in
// which they were written. A bag is saved to and read from a text file, one
// "Name=Type:Value" line per entry (Integer, Long, Single, Double, Boolean, String,
// Font), so a host's saved state can be reloaded.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rt/variant.h"

namespace forms {

class PropertyBag {
 public:
  // The value saved under the name, or the default when the bag has none. A saved font
  // comes back as a new font object on each read.
  rt::Variant ReadProperty(const std::string& Name, const rt::Variant& DefaultValue = rt::Variant()) const;
  // Saves the value under the name (replacing one saved before).
  void WriteProperty(const std::string& Name, const rt::Variant& Value);
  // The same, except that a value equal to the default is left out of the bag.
  void WriteProperty(const std::string& Name, const rt::Variant& Value, const rt::Variant& DefaultValue);

  bool Contains(std::string_view name) const;
  // The saved names, in the order written.
  std::vector<std::string> Names() const;
  bool Empty() const { return entries_.empty(); }

  // One line per entry. A value of another type (a date, an object other than a font)
  // cannot be saved: 13.
  std::string ToText() const;
  // Reads ToText's lines; blank lines are skipped. A line that is not an entry: 13.
  static PropertyBag FromText(std::string_view text);

  // Through a temporary file, so a failed save keeps the file saved before. Raises 75 when
  // the folder is missing, the path is a folder or the medium is read-only, 70 when the file
  // or its folder may not be written, 61 when a write, flush, sync, close or the rename
  // fails for want of space (or past a file-size limit), 57 when one fails otherwise.
  void SaveToFile(const std::filesystem::path& path) const;
  // 53 when the file is missing; 75 at once when a folder, pipe or socket is at the name
  // (nothing waits for a pipe's other end); 70 when it may not be read; 7 when it holds
  // more than a bag file may (detail::kMostBagFileBytes: a device, a file that does not
  // end), read no further than that; 57 when a read fails; 13 when a line is not an entry.
  static PropertyBag LoadFromFile(const std::filesystem::path& path);

 private:
  std::vector<std::pair<std::string, rt::Variant>>::iterator Find(std::string_view name);
  std::vector<std::pair<std::string, rt::Variant>>::const_iterator Find(std::string_view name) const;

  std::vector<std::pair<std::string, rt::Variant>> entries_;
};

namespace detail {
// Values equal as a bag compares them: fonts by their settings, the rest as variants.
bool SameValue(const rt::Variant& a, const rt::Variant& b);
// The most bytes a bag file may hold: thousands of times the largest the controls save,
// a host window's bags together, so only what is no saved bag passes it.
inline constexpr int64_t kMostBagFileBytes = int64_t{16} << 20;
// Reads a whole file's bytes, raising as LoadFromFile does. Writes them as SaveToFile saves.
std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);
}  // namespace detail

}  // namespace forms
