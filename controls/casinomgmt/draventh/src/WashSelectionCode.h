#pragma once
// The library's one shuffles INI reader, made on first need, and the list filling that
// the box card order and wash lists share.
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
// The reader, or none while no list has made it.
quillane::theShufflesINIFile* ShufflesINIReader();

// The item text of an entry as the reader gives it (the value, then zero characters or
// blanks): the value up to its first "/", the whole value when it has none, and
// "- None -" when it is empty.
std::string ItemTextOf(const std::string& entry);

// Clears the list and adds `count` items, item i made from entry(reader, i). Without a
// reader every item is "- None -"; any other failure ends the fill quietly with the items
// added so far.
void FillList(forms::ComboBox& list, int16_t count,
              const std::function<std::string(quillane::theShufflesINIFile&, int16_t)>& entry);

}  // namespace draventh::detail
