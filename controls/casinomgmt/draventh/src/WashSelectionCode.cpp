#include "WashSelectionCode.h"

#include <memory>

#include "forms/combobox.h"
#include "quillane/theShufflesINIFile.h"
#include "rt/error.h"
#include "rt/state.h"
#include "wystrel/DiskFileGoodies.h"

namespace draventh::detail {

namespace {
// The reader lives as long as the library; the process reset drops it, as a fresh load
// of the library would.
struct ShufflesReaderState {
  std::unique_ptr<quillane::theShufflesINIFile> reader;
};
ShufflesReaderState& ShufflesReader() { return rt::ProcessState<ShufflesReaderState>(); }
}  // namespace

void MakeTheShufflesINIReader() {
  std::unique_ptr<quillane::theShufflesINIFile>& reader = ShufflesReader().reader;
  if (!reader) reader = std::make_unique<quillane::theShufflesINIFile>();
}

quillane::theShufflesINIFile* ShufflesINIReader() { return ShufflesReader().reader.get(); }

std::string ItemTextOf(const std::string& entry) {
  const wystrel::DiskFileGoodies goodies;
  // The reader pads the value to its field width; the padding is no part of the text.
  std::string value = entry.substr(0, entry.find('\0'));
  value.erase(value.find_last_not_of(' ') + 1);
  if (value.empty()) return goodies.cstHyphenNoneHyphen();
  return value.substr(0, value.find(goodies.cstFileSlashmark()));
}

void FillList(forms::ComboBox& list, int16_t count,
              const std::function<std::string(quillane::theShufflesINIFile&, int16_t)>& entry) {
  list.Clear();
  quillane::theShufflesINIFile* reader = ShufflesINIReader();
  try {
    for (int16_t i = 0; i < count; ++i) list.AddItem(ItemTextOf(reader ? entry(*reader, i) : std::string()));
  } catch (const rt::RuntimeError&) {
    // The list keeps the items added before the failure; the caller hears nothing.
  }
}

}  // namespace draventh::detail
