#pragma once
// The one shuffles INI reader of the library, made on first need, and the list filling
// that both box-order and wash lists share.
#include <cstdint>
#include <functional>
#include <string>

namespace forms {
class ComboBox;
}
namespace quillane {
class theShufflesINIFile;
}

namespace draventh::detail {

// Makes the library's shuffles reader once; later calls do nothing.
void MakeTheShufflesINIReader();
// The reader, or none while it has not been made.
quillane::theShufflesINIFile* ShufflesINIReader();

// The item text of an entry as the reader gives it: the value (cut at its first zero
// character, trailing blanks dropped) up to its first "/"; "- None -" for an empty value.
std::string ItemTextOf(const std::string& entry);

// Clears the list and adds `count` items, entry i read by `entry`. Without a reader each
// item is "- None -"; a failing read ends the fill with the items added so far.
void FillList(forms::ComboBox& list, int16_t count,
              const std::function<std::string(quillane::theShufflesINIFile&, int16_t)>& entry);

}  // namespace draventh::detail
