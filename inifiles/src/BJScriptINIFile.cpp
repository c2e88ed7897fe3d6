/*
 * Reads the BJScript INI file of the current folder. Opening a script stores its name, reads its
 * entry count and, when there is at least one entry, cuts the descriptor out of its "Description"
 * value. Each numbered "File" entry of the script is then split into a script descriptor entry.
 * The entry counter is made on first use and holds the count of the last opened script, which
 * ScriptEntryCount reports.
 */
#include "quillane/BJScriptINIFile.h"

#include <optional>
#include <string_view>

#include "ValueScan.h"
#include "quillane/INIGoodies.h"
#include "rt/error.h"
#include "rt/format.h"
#include "rt/path.h"

namespace quillane {

BJScriptINIFile::BJScriptINIFile() : INIFile_(std::make_unique<GenericINIFile>()) {
  // Named directly: naming through the IniFileName let would also make BJScript.Ini the
  // library's drills file.
  INIFile_->theINIFileNameIs(rt::CurDir().string() + "\\BJScript.Ini");
  // Counts the object under library counter 5.
  BumpINIObjectCounter(5, 1);
}

harrowel::IntegerData& BJScriptINIFile::EntryCounter() {
  // Made on first use, so ScriptEntryCount can tell that no script has been opened.
  if (!EntryCounter_) EntryCounter_ = std::make_unique<harrowel::IntegerData>();
  return *EntryCounter_;
}

int16_t BJScriptINIFile::OpenThisScript(std::string NamethisScript) {
  ScriptName_ = std::move(NamethisScript);
  EntryCounter().Value(IniFileValue(Section(), "Entries"));
  // With no entries the description is not read, and the previous descriptor stays.
  if (EntryCounter().Value() != 0) {
    std::string d = IniFileString(Section(), "Description");
    // Example: "-|Basic|-" gives opening 0, start 2, closing 7 and descriptor "Basic". Without
    // "-|", the descriptor starts at the second character.
    size_t opening = d.find("-|");
    size_t s = opening == std::string::npos ? 1 : opening + 2;  // 0-based start of the descriptor
    size_t closing = d.find("|-");
    // A missing "|-", or one before the start, raises InvalidCall after the count has already been
    // set.
    if (closing == std::string::npos || closing < s) rt::Raise(rt::err::InvalidCall);
    ScriptDescriptor_ = d.substr(s, closing - s);
  }
  return EntryCounter().Value();
}

ScriptDescriptorEntry BJScriptINIFile::thisScriptEntry(int16_t ScriptNumber) {
  ScriptDescriptorEntry entry;
  std::string value = IniFileString(Section(), "File" + rt::Str(ScriptNumber));
  detail::ValueScan scan(value);
  // A missing or empty piece ends the parse, and the fields after it keep their defaults. For
  // example, "a.bjs,,5|" fills only ScriptFile.
  auto piece = [&](char separator) -> std::optional<std::string_view> {
    auto p = scan.UpTo(separator);
    if (!p || p->empty()) return std::nullopt;
    return p;
  };
  auto file = piece(',');
  if (!file) return entry;
  entry.ScriptFile = *file;
  auto saveAs = piece(',');
  if (!saveAs) return entry;
  entry.SaveAsFile = *saveAs;
  auto game = piece(',');
  if (!game) return entry;
  entry.GameNumber = detail::Int16Of(*game);
  auto rounds = piece('|');
  if (!rounds) return entry;
  entry.RoundsToPlay = detail::Int32Of(*rounds);
  return entry;
}

// 0 until a script has been opened.
int16_t BJScriptINIFile::ScriptEntryCount() const { return EntryCounter_ ? EntryCounter_->Value() : 0; }

}  // namespace quillane
