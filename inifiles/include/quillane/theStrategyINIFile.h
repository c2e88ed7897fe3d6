#pragma once
// The strategy INI file: playing and betting strategy entries (key "00"-style numbers),
// betting trees, clump-tracking game types and the values that size the strategies
// library. Every read and write goes to the file system's StrategyIni, so an entry written
// reads back.
#include <cstdint>
#include <memory>
#include <string>

#include "quillane/GenericINIFile.h"
#include "wystrel/FileControl.h"

namespace quillane {

struct StrategyControlInfoBlock {
  int16_t MaxBettingStrategies = 0;
  int16_t MaxPlayingStrategies = 0;
  int16_t ResidentStrategies = 0;
  int16_t PositionListAt = 0;
  bool UseSTFFiles = false;
};

class StrategyControlData {};

// Whose file system an object reads through. Library: the one every INI object of the
// library shares, which making, handing in and ending an object replace or clear.
// Own: a file system of the object's own (a new default one at first), so the object can
// live beside a host's INI objects without moving or clearing their paths.
enum class StrategyFileSystemScope { Library, Own };

class theStrategyINIFile {
 public:
  // Names its own file Strategy.Ini in the current folder and gives the library (or, with
  // an own file system, itself) a new default file system.
  explicit theStrategyINIFile(StrategyFileSystemScope scope = StrategyFileSystemScope::Library);
  // Clears the file system of every INI object of the library (an object with its own
  // file system leaves the library's alone).
  ~theStrategyINIFile();
  theStrategyINIFile(const theStrategyINIFile&) = delete;
  theStrategyINIFile& operator=(const theStrategyINIFile&) = delete;

  void HereIsAFileSystem(const std::shared_ptr<wystrel::FileControl>& aReadyMadeFileSystem);
  std::string BettingStrategyItem(int16_t StrategyID);
  std::string PlayingStrategyItem(int16_t StrategyID);
  void ReadYourData() {}
  // The count of characters read, as text; the value read goes to TreeText.
  std::string ReadInBettingTreeData(int16_t ThisTreeItem, std::string& TreeText);
  std::string ReadInGameTypeData(int16_t ThisTreeItem, std::string& GameTypeText);
  StrategyControlInfoBlock ReadinStrategyControlValues();
  int32_t SetupPlayForTheseShoes();
  bool StrategyIniProperlyInitialized() const;
  // Writes the entry text under the number formatted "0#"; the write's result goes to
  // INICharsRead. A text longer than the 127 characters the entry read takes raises 5
  // before anything changes.
  void WriteTheBettingStrategyEntry(int16_t thisStrategyID, const std::string& EntryText);
  void WriteThePlayingStrategyEntry(int16_t thisStrategyID, const std::string& EntryText);

  GenericINIFile& Generic() { return *generic_; }

 private:
  std::string ReadEntry(const char* section, int16_t id);
  std::string ReadNumbered(const char* section, int16_t item, const char* suffix, std::string& text);
  void WriteEntry(const char* section, int16_t id, const std::string& text);

  const std::string& StrategyFile() const;

  std::unique_ptr<GenericINIFile> generic_;
  StrategyFileSystemScope scope_;
  std::shared_ptr<wystrel::FileControl> own_;
};

}  // namespace quillane
