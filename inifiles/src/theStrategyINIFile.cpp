/*
 * Reads and writes the strategy INI file: two-digit playing and betting strategy entries, numbered
 * betting-tree and game-type data, and a block of control values. Each call fetches the path from
 * a FileControl. In Own scope that FileControl belongs to this object; in Library scope it is the
 * library-wide one from INIFileSystem(), and the scope chosen at construction fixes which one
 * every read, write and teardown uses. In Library scope the constructor replaces the shared file
 * system and the destructor clears it for every object sharing it. Reading with no file system
 * present raises through rt::Need (error 91 in the tests).
 */
#include "quillane/theStrategyINIFile.h"

#include "quillane/INIGoodies.h"
#include "rt/error.h"
#include "rt/format.h"
#include "rt/path.h"

namespace quillane {

namespace {
// Section names in the strategy file; ReadEntry, ReadNumbered and the control-value reads take one
// of these.
constexpr const char* kPlaying = "Playing Strategies";
constexpr const char* kBetting = "Betting Strategies";
constexpr const char* kClump = "Clump Tracking";
constexpr const char* kLogistics = "Logistical Goodies";
}  // namespace

// Builds the generic reader for Strategy.Ini in the current folder, then picks the FileControl
// that StrategyFile consults for the rest of this object's life.
theStrategyINIFile::theStrategyINIFile(StrategyFileSystemScope scope)
    : generic_(std::make_unique<GenericINIFile>()), scope_(scope) {
  // Named directly: naming through the IniFileName let would also make Strategy.Ini the
  // library's drills file.
  generic_->theINIFileNameIs(rt::CurDir().string() + "\\Strategy.Ini");
  // Own scope gets a fresh FileControl and leaves the library's untouched; Library scope replaces
  // the shared one, so a drills path held by the old one is gone for every object (the tests see
  // an empty one).
  if (scope_ == StrategyFileSystemScope::Own) own_ = std::make_shared<wystrel::FileControl>();
  else INIFileSystem() = std::make_shared<wystrel::FileControl>();
}

theStrategyINIFile::~theStrategyINIFile() {
  // Only Library scope clears the shared pointer, even when another object installed it; every
  // object reading through INIFileSystem() then fails until a new file system is handed in.
  if (scope_ == StrategyFileSystemScope::Library) INIFileSystem().reset();
}

const std::string& theStrategyINIFile::StrategyFile() const {
  // The path is fetched on every call, so a change to the FileControl's StrategyIni is seen at
  // once; a null file system raises before any file is touched.
  return rt::Need(scope_ == StrategyFileSystemScope::Own ? own_ : INIFileSystem()).StrategyIni();
}

void theStrategyINIFile::HereIsAFileSystem(const std::shared_ptr<wystrel::FileControl>& aReadyMadeFileSystem) {
  if (scope_ == StrategyFileSystemScope::Own) {
    own_ = aReadyMadeFileSystem;
  } else {
    INIFileSystem() = aReadyMadeFileSystem;
    // Only Library scope passes the file system to the generic reader; in Own scope generic_ keeps
    // the library's, which is why the control-value and SetupPlay reads branch on scope.
    generic_->HereIsAFileSystem(aReadyMadeFileSystem);
  }
  ReadYourData();
}

std::string theStrategyINIFile::ReadEntry(const char* section, int16_t id) {
  std::string buffer;
  // The id is written with at least two digits: 7 reads key 07, so a bare 7= line is never read,
  // while 12 reads key 12.
  int16_t n = detail::ReadProfileString(section, rt::Format(id, "00"), buffer, StrategyFile());
  // Keeps only the n characters the reader reports; an absent key gives n = 0 and an empty string.
  return buffer.substr(0, static_cast<size_t>(n));
}

std::string theStrategyINIFile::BettingStrategyItem(int16_t StrategyID) { return ReadEntry(kBetting, StrategyID); }
std::string theStrategyINIFile::PlayingStrategyItem(int16_t StrategyID) { return ReadEntry(kPlaying, StrategyID); }

std::string theStrategyINIFile::ReadNumbered(const char* section, int16_t item, const char* suffix,
                                             std::string& text) {
  const std::string& file = StrategyFile();
  std::string& buffer = INIReturnBuffer();
  // The key is the item with no padding plus the suffix: item 1 with BettingTree reads key
  // 1BettingTree. The read lands in the library-wide INIReturnBuffer, replacing its old contents.
  int16_t n = detail::ReadProfileString(section, rt::Format(item, "0") + suffix, buffer, file);
  text = buffer.substr(0, static_cast<size_t>(n));
  // Returns the character count as text, not the value: a value of 1 2 3 gives 5, and an absent
  // key gives 0 and leaves text empty.
  return rt::Str(n);
}

std::string theStrategyINIFile::ReadInBettingTreeData(int16_t ThisTreeItem, std::string& TreeText) {
  return ReadNumbered(kBetting, ThisTreeItem, "BettingTree", TreeText);
}

std::string theStrategyINIFile::ReadInGameTypeData(int16_t ThisTreeItem, std::string& GameTypeText) {
  return ReadNumbered(kClump, ThisTreeItem, "GameTypeData", GameTypeText);
}

StrategyControlInfoBlock theStrategyINIFile::ReadinStrategyControlValues() {
  StrategyControlInfoBlock b;
  if (scope_ == StrategyFileSystemScope::Own) {
    // The generic primitive reads through the library's file system; this object reads
    // the same keys, with the same rules, through its own.
    const std::string& file = StrategyFile();
    std::string word;
    int16_t n = detail::ReadProfileString(kLogistics, "UseSTFFiles", word, file);
    // Only an exact, case-sensitive Yes counts: yes or an empty value gives false.
    b.UseSTFFiles = n != 0 && word.substr(0, static_cast<size_t>(n)) == "Yes";
    b.MaxBettingStrategies = detail::ReadProfileInt(kBetting, "CurrentMaximum", file);
    b.MaxPlayingStrategies = detail::ReadProfileInt(kPlaying, "CurrentMaximum", file);
    b.ResidentStrategies = detail::ReadProfileInt(kLogistics, "ResidentStrategies", file);
    b.PositionListAt = detail::ReadProfileInt(kLogistics, "PositionListAt", file);
    return b;
  }
  // Library scope: the generic reader shares this file system, and its setting call returns
  // nonzero only for a match.
  b.UseSTFFiles = generic_->StrategyIniFileSetting(kLogistics, "UseSTFFiles", "Yes") != 0;
  b.MaxBettingStrategies = generic_->StrategyIniFileValue(kBetting, "CurrentMaximum");
  b.MaxPlayingStrategies = generic_->StrategyIniFileValue(kPlaying, "CurrentMaximum");
  b.ResidentStrategies = generic_->StrategyIniFileValue(kLogistics, "ResidentStrategies");
  b.PositionListAt = generic_->StrategyIniFileValue(kLogistics, "PositionListAt");
  return b;
}

int32_t theStrategyINIFile::SetupPlayForTheseShoes() {
  // Own scope reads directly because generic_ still points at the library's file system.
  if (scope_ == StrategyFileSystemScope::Own) return detail::ReadProfileInt(kClump, "SetupPlay", StrategyFile());
  return generic_->StrategyIniFileValue(kClump, "SetupPlay");
}

bool theStrategyINIFile::StrategyIniProperlyInitialized() const {
  // True only when this scope's file system is present and the generic reader exists; once a
  // Library-scope object is destroyed, every other Library-scope object reports false.
  return (scope_ == StrategyFileSystemScope::Own ? own_ != nullptr : INIFileSystem() != nullptr) && generic_;
}

void theStrategyINIFile::WriteEntry(const char* section, int16_t id, const std::string& text) {
  // Fetched first, so a missing file system raises before the value is checked or written.
  const std::string& file = StrategyFile();
  // The entry readers take 127 characters.
  CheckTheValueReadsBackWhole(text);
  // The written text and the write's result stay in the library-wide buffer and count, as after a
  // read; the tests see INICharsRead equal 1 after a successful write.
  INIReturnBuffer() = text;
  // The 0# format writes 7 as 07 and 12 as 12, the keys ReadEntry reads back.
  INICharsRead() = detail::WriteProfileString(section, rt::Format(id, "0#"), text, file);
}

void theStrategyINIFile::WriteTheBettingStrategyEntry(int16_t thisStrategyID, const std::string& EntryText) {
  WriteEntry(kBetting, thisStrategyID, EntryText);
}

void theStrategyINIFile::WriteThePlayingStrategyEntry(int16_t thisStrategyID, const std::string& EntryText) {
  WriteEntry(kPlaying, thisStrategyID, EntryText);
}

}  // namespace quillane
