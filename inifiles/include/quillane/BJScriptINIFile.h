#pragma once
// Play scripts of BJScript.Ini in the current folder. A script is the section
// "Script: " + its name, with an entry count, a description holding its descriptor
// between "-|" and "|-", and entries "File1", "File2", ... of four comma-separated fields,
// the last ended by "|". Nothing is written.
#include <cstdint>
#include <memory>
#include <string>

#include "harrowel/IntegerData.h"
#include "quillane/GenericINIFile.h"

namespace quillane {

struct ScriptDescriptorEntry {
  std::string ScriptFile;
  std::string SaveAsFile;
  int16_t GameNumber = 0;
  int32_t RoundsToPlay = 0;
};

class BJScriptINIFile {
 public:
  // Names BJScript.Ini of the current folder (the library's drills file stays as it is)
  // and counts the object (library counter 5).
  BJScriptINIFile();
  BJScriptINIFile(const BJScriptINIFile&) = delete;
  BJScriptINIFile& operator=(const BJScriptINIFile&) = delete;

  bool IniFileSetting(const std::string& SectionName, const std::string& KeyName, const std::string& KeyValue) {
    return INIFile_->IniFileSetting(SectionName, KeyName, KeyValue);
  }
  std::string IniFileString(const std::string& SectionName, const std::string& KeyName) {
    return INIFile_->IniFileString(SectionName, KeyName);
  }
  int16_t IniFileValue(const std::string& SectionName, const std::string& KeyName) const {
    return INIFile_->IniFileValue(SectionName, KeyName);
  }
  // Opens the script and returns its entry count; with entries, also takes its
  // descriptor (5 when the description has no "|-" at or after the descriptor's start).
  int16_t OpenThisScript(std::string NamethisScript);
  void ReadYourData() {}
  // Entry "File" + the number of the open script, split from the left; the split stops
  // at the first empty piece or missing separator, leaving that field and the later ones
  // empty or 0.
  ScriptDescriptorEntry thisScriptEntry(int16_t ScriptNumber);
  int16_t ScriptEntryCount() const;
  const std::string& ScriptDescriptor() const { return ScriptDescriptor_; }
  const std::string& ScriptName() const { return ScriptName_; }
  void ScriptName(const std::string& v) { ScriptName_ = v; }

  GenericINIFile& INIFile() { return *INIFile_; }

 private:
  harrowel::IntegerData& EntryCounter();
  std::string Section() const { return "Script: " + ScriptName_; }

  std::unique_ptr<GenericINIFile> INIFile_;
  std::string ScriptName_;
  std::string ScriptDescriptor_;
  std::unique_ptr<harrowel::IntegerData> EntryCounter_;
};

}  // namespace quillane
