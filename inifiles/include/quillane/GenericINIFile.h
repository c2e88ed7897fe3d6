#pragma once
// Typed reads and writes of the system's INI files through the profile functions: a
// yes/no setting compared with a fixed word (case included), a text of at most 127
// characters, a signed 16-bit whole number, and text writes. The main INI file is this
// object's own (IniFileName); the user, drills and strategy files are looked up in the
// library's file system at every call. Nothing is cached: an outside edit is seen at once.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "wystrel/FileControl.h"

namespace quillane {

class GenericINIFile {
 public:
  static constexpr int32_t kBufferSize = 128;

  void DisplayCorruptIniFileMessage() {}
  void DisplaySoftwareInstallationErrorMessage(const std::string& MessageText) { (void)MessageText; }
  // Makes the given object the file system of every INI object of the library.
  void HereIsAFileSystem(const std::shared_ptr<wystrel::FileControl>& ReadyMadeFileSystem);

  int16_t IniFileDrillSetting(const std::string& SectionName, const std::string& KeyName, const std::string& KeyValue);
  int16_t IniFileDrillValue(const std::string& SectionName, const std::string& KeyName) const;
  const std::string& IniFileName() const { return iniFileName_; }
  // The current folder + "\" + the name; the same path becomes the file system's PemmitIni.
  void IniFileName(const std::string& newIniFileName);
  bool IniFileSetting(const std::string& SectionName, const std::string& KeyName, const std::string& KeyValue);
  std::string IniFileString(const std::string& SectionName, const std::string& KeyName);
  int16_t IniFileUserSetting(const std::string& SectionName, const std::string& KeyName, const std::string& KeyValue);
  std::string IniFileUserString(const std::string& SectionName, const std::string& KeyName);
  int16_t IniFileUserValue(const std::string& SectionName, const std::string& KeyName) const;
  int16_t IniFileValue(const std::string& SectionName, const std::string& KeyName) const;
  int16_t StrategyIniFileSetting(const std::string& SectionName, const std::string& KeyName,
                                 const std::string& KeyValue);
  int16_t StrategyIniFileValue(const std::string& SectionName, const std::string& KeyName) const;
  // Names the main INI file as given, touching nothing else.
  void theINIFileNameIs(const std::string& IniFileNameIs) { iniFileName_ = IniFileNameIs; }
  // Non-zero when written, 0 when the write failed.
  int16_t WriteIniFileString(const std::string& SectionName, const std::string& KeyName,
                             const std::string& DataToWrite) const;
  int16_t WriteIniFileUserString(const std::string& SectionName, const std::string& KeyName,
                                 const std::string& DataToWrite) const;

  // The count of the last string read of this object.
  int16_t CharsRead() const { return charsRead_; }

 private:
  // Reads a key into the buffer and returns the value read.
  std::string ReadString(const std::string& file, const std::string& section, const std::string& key);
  bool Matches(const std::string& file, const std::string& section, const std::string& key, const std::string& word);

  std::string iniFileName_;
  std::string profileBuffer_;
  int16_t charsRead_ = 0;
};

// The longest value a read into the 128-character buffer gives back whole.
inline constexpr size_t kLongestValueRead = GenericINIFile::kBufferSize - 1;

// Raises 5 when `value` is longer than kLongestValueRead: the read would cut it. Every
// writer of a key that is read with the buffer calls it before it changes anything.
void CheckTheValueReadsBackWhole(const std::string& value);

// The profile calls of the library with the 128-character buffer and 16-bit results.
namespace detail {
// Reads into `buffer` (made 128 characters long) and returns the count, 0..127.
int16_t ReadProfileString(const std::string& section, const std::string& key, std::string& buffer,
                          const std::string& file);
int16_t ReadProfileInt(const std::string& section, const std::string& key, const std::string& file);
int16_t WriteProfileString(const std::string& section, const std::string& key, const std::string& value,
                           const std::string& file);
}  // namespace detail

}  // namespace quillane
