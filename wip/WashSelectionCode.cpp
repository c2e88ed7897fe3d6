/*
 * Keeps one shuffles INI reader for the whole process in runtime process state.
 * MakeTheShufflesINIReader creates it lazily, and ShufflesINIReader returns null until then.
 * FillList reads entries through that reader and turns each raw entry into combo box text with
 * ItemTextOf.
 */
#include "WashSelectionCode.h"

#include <memory>

#include "forms/combobox.h"
#include "quillane/theShufflesINIFile.h"
#include "rt/error.h"
#include "rt/state.h"
#include "wystrel/DiskFileGoodies.h"

namespace draventh::detail {

namespace {
struct ShufflesReaderState {
  std::unique_ptr<quillane::theShufflesINIFile> reader;
};
ShufflesReaderState& State() { return rt::ProcessState<ShufflesReaderState>(); }
}  // namespace

void MakeTheShufflesINIReader() {
  if (!State().reader) State().reader = std::make_unique<quillane::theShufflesINIFile>();
}

quillane::theShufflesINIFile* ShufflesINIReader() { return State().reader.get(); }

std::string ItemTextOf(const std::string& entry) {
  wystrel::DiskFileGoodies goodies;
  std::string value = entry.substr(0, entry.find('\0'));
  // On an all-blank value, find_last_not_of gives npos and npos + 1 wraps to 0, so the whole value
  // is erased and the empty branch follows.
  value.erase(value.find_last_not_of(' ') + 1);
  if (value.empty()) return goodies.cstHyphenNoneHyphen();
  // Trimming comes before the cut, so "Random box order / every deck new" keeps its blank: "Random
  // box order ".
  return value.substr(0, value.find(goodies.cstFileSlashmark()));
}

void FillList(forms::ComboBox& list, int16_t count,
              const std::function<std::string(quillane::theShufflesINIFile&, int16_t)>& entry) {
  list.Clear();
  quillane::theShufflesINIFile* reader = ShufflesINIReader();
  try {
    // Without a reader, each entry is an empty string, which ItemTextOf shows as "- None -".
    for (int16_t i = 0; i < count; ++i) list.AddItem(ItemTextOf(reader ? entry(*reader, i) : std::string()));
  } catch (const rt::RuntimeError&) {
    // The list keeps what was read before the failure.
  }
}

}  // namespace draventh::detail
