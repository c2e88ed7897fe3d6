/*
 * Gives each INI object a profile read buffer and sends its reads and writes either to its own
 * named file or to the drills, user or strategy file that the library's shared file system names.
 * A string comes back cut to the count the profile function returned, and that count is also kept.
 * Numbers are kept to 16 bits. A setting compares a value read with a word; the drills, user and
 * strategy forms answer -1 for a match and 0 otherwise.
 */
#include "quillane/GenericINIFile.h"

#include "quillane/INIGoodies.h"
#include "rt/error.h"
#include "rt/path.h"
#include "rt/profile.h"

namespace quillane {

// Lets a writer refuse a value longer than a profile read can return, so that a written value is
// not cut when it is read back.
void CheckTheValueReadsBackWhole(const std::string& value) {
  if (value.size() > kLongestValueRead) rt::Raise(rt::err::InvalidCall);
}

namespace detail {

int16_t ReadProfileString(const std::string& section, const std::string& key, std::string& buffer,
                          const std::string& file) {
  // The buffer is reset to full size with zero characters before each read, so nothing of an
  // earlier, longer value remains behind the new one.
  buffer.assign(GenericINIFile::kBufferSize, '\0');
  return static_cast<int16_t>(
      rt::GetPrivateProfileString(section, key, "", buffer, GenericINIFile::kBufferSize, file));
}

int16_t ReadProfileInt(const std::string& section, const std::string& key, const std::string& file) {
  // Only the low 16 bits of the profile's number are kept, with their sign.
  return static_cast<int16_t>(static_cast<uint16_t>(rt::GetPrivateProfileInt(section, key, 0, file)));
}

int16_t WriteProfileString(const std::string& section, const std::string& key, const std::string& value,
                           const std::string& file) {
  // 1 when the write succeeded, 0 when it failed.
  return rt::WritePrivateProfileString(section, key, value, file) ? 1 : 0;
}

}  // namespace detail

namespace {
// Every drills, user and strategy member goes through the library's file system; an empty one
// stops them here.
const wystrel::FileControl& FileSystem() { return rt::Need(INIFileSystem()); }
}  // namespace

void GenericINIFile::HereIsAFileSystem(const std::shared_ptr<wystrel::FileControl>& ReadyMadeFileSystem) {
  // Replaces the file system of every INI object of the library, not only this one's.
  INIFileSystem() = ReadyMadeFileSystem;
}

std::string GenericINIFile::ReadString(const std::string& file, const std::string& section, const std::string& key) {
  // charsRead_ keeps the count, so Matches can tell an absent or empty key from a value.
  charsRead_ = detail::ReadProfileString(section, key, profileBuffer_, file);
  return profileBuffer_.substr(0, static_cast<size_t>(charsRead_));
}

bool GenericINIFile::Matches(const std::string& file, const std::string& section, const std::string& key,
                             const std::string& word) {
  std::string value = ReadString(file, section, key);
  // An absent or empty key never matches, even when the word is empty.
  return charsRead_ != 0 && value == word;
}

int16_t GenericINIFile::IniFileDrillSetting(const std::string& SectionName, const std::string& KeyName,
                                            const std::string& KeyValue) {
  // -1, with all bits set, marks a match; 0 marks none.
  return Matches(FileSystem().PemmitIni(), SectionName, KeyName, KeyValue) ? -1 : 0;
}

int16_t GenericINIFile::IniFileDrillValue(const std::string& SectionName, const std::string& KeyName) const {
  return detail::ReadProfileInt(SectionName, KeyName, FileSystem().PemmitIni());
}

void GenericINIFile::IniFileName(const std::string& newIniFileName) {
  // The name is taken relative to the current folder and also becomes the library file system's
  // PemmitIni, so the drill reads of every object follow it. An empty file system stops the call
  // after the object's own name has been set.
  iniFileName_ = rt::CurDir().string() + "\\" + newIniFileName;
  rt::Need(INIFileSystem()).PemmitIni(iniFileName_);
}

bool GenericINIFile::IniFileSetting(const std::string& SectionName, const std::string& KeyName,
                                    const std::string& KeyValue) {
  return Matches(iniFileName_, SectionName, KeyName, KeyValue);
}

std::string GenericINIFile::IniFileString(const std::string& SectionName, const std::string& KeyName) {
  return ReadString(iniFileName_, SectionName, KeyName);
}

int16_t GenericINIFile::IniFileUserSetting(const std::string& SectionName, const std::string& KeyName,
                                           const std::string& KeyValue) {
  return Matches(FileSystem().UserIni(), SectionName, KeyName, KeyValue) ? -1 : 0;
}

std::string GenericINIFile::IniFileUserString(const std::string& SectionName, const std::string& KeyName) {
  return ReadString(FileSystem().UserIni(), SectionName, KeyName);
}

int16_t GenericINIFile::IniFileUserValue(const std::string& SectionName, const std::string& KeyName) const {
  return detail::ReadProfileInt(SectionName, KeyName, FileSystem().UserIni());
}

int16_t GenericINIFile::IniFileValue(const std::string& SectionName, const std::string& KeyName) const {
  return detail::ReadProfileInt(SectionName, KeyName, iniFileName_);
}

int16_t GenericINIFile::StrategyIniFileSetting(const std::string& SectionName, const std::string& KeyName,
                                               const std::string& KeyValue) {
  return Matches(FileSystem().StrategyIni(), SectionName, KeyName, KeyValue) ? -1 : 0;
}

int16_t GenericINIFile::StrategyIniFileValue(const std::string& SectionName, const std::string& KeyName) const {
  return detail::ReadProfileInt(SectionName, KeyName, FileSystem().StrategyIni());
}

int16_t GenericINIFile::WriteIniFileString(const std::string& SectionName, const std::string& KeyName,
                                           const std::string& DataToWrite) const {
  // Writes the value as given; a caller that must read it back whole checks it first with
  // CheckTheValueReadsBackWhole.
  return detail::WriteProfileString(SectionName, KeyName, DataToWrite, iniFileName_);
}

int16_t GenericINIFile::WriteIniFileUserString(const std::string& SectionName, const std::string& KeyName,
                                               const std::string& DataToWrite) const {
  return detail::WriteProfileString(SectionName, KeyName, DataToWrite, FileSystem().UserIni());
}

}  // namespace quillane
