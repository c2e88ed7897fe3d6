#include "quillane/theStrategyINIFile.h"

#include "quillane/INIGoodies.h"
#include "rt/error.h"
#include "rt/format.h"
#include "rt/path.h"

namespace quillane {

namespace {
constexpr const char* kPlaying = "Playing Strategies";
constexpr const char* kBetting = "Betting Strategies";
constexpr const char* kClump = "Clump Tracking";
constexpr const char* kLogistics = "Logistical Goodies";

const std::string& StrategyFile() { return rt::Need(INIFileSystem()).StrategyIni(); }
}  // namespace

theStrategyINIFile::theStrategyINIFile() : generic_(std::make_unique<GenericINIFile>()) {
  // Named directly: naming through the IniFileName let would also make Strategy.Ini the
  // library's drills file.
  generic_->theINIFileNameIs(rt::CurDir().string() + "\\Strategy.Ini");
  INIFileSystem() = std::make_shared<wystrel::FileControl>();
}

theStrategyINIFile::~theStrategyINIFile() { INIFileSystem().reset(); }

void theStrategyINIFile::HereIsAFileSystem(const std::shared_ptr<wystrel::FileControl>& aReadyMadeFileSystem) {
  INIFileSystem() = aReadyMadeFileSystem;
  generic_->HereIsAFileSystem(aReadyMadeFileSystem);
  ReadYourData();
}

std::string theStrategyINIFile::ReadEntry(const char* section, int16_t id) {
  std::string buffer;
  int16_t n = detail::ReadProfileString(section, rt::Format(id, "00"), buffer, StrategyFile());
  return buffer.substr(0, static_cast<size_t>(n));
}

std::string theStrategyINIFile::BettingStrategyItem(int16_t StrategyID) { return ReadEntry(kBetting, StrategyID); }
std::string theStrategyINIFile::PlayingStrategyItem(int16_t StrategyID) { return ReadEntry(kPlaying, StrategyID); }

std::string theStrategyINIFile::ReadNumbered(const char* section, int16_t item, const char* suffix,
                                             std::string& text) {
  const std::string& file = StrategyFile();
  std::string& buffer = INIReturnBuffer();
  int16_t n = detail::ReadProfileString(section, rt::Format(item, "0") + suffix, buffer, file);
  text = buffer.substr(0, static_cast<size_t>(n));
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
  b.UseSTFFiles = generic_->StrategyIniFileSetting(kLogistics, "UseSTFFiles", "Yes") != 0;
  b.MaxBettingStrategies = generic_->StrategyIniFileValue(kBetting, "CurrentMaximum");
  b.MaxPlayingStrategies = generic_->StrategyIniFileValue(kPlaying, "CurrentMaximum");
  b.ResidentStrategies = generic_->StrategyIniFileValue(kLogistics, "ResidentStrategies");
  b.PositionListAt = generic_->StrategyIniFileValue(kLogistics, "PositionListAt");
  return b;
}

int32_t theStrategyINIFile::SetupPlayForTheseShoes() { return generic_->StrategyIniFileValue(kClump, "SetupPlay"); }

bool theStrategyINIFile::StrategyIniProperlyInitialized() const { return INIFileSystem() && generic_; }

void theStrategyINIFile::WriteEntry(const char* section, int16_t id, const std::string& text) {
  const std::string& file = StrategyFile();
  INIReturnBuffer() = text;
  INICharsRead() = detail::WriteProfileString(section, rt::Format(id, "0#"), text, file);
}

void theStrategyINIFile::WriteTheBettingStrategyEntry(int16_t thisStrategyID, const std::string& EntryText) {
  WriteEntry(kBetting, thisStrategyID, EntryText);
}

void theStrategyINIFile::WriteThePlayingStrategyEntry(int16_t thisStrategyID, const std::string& EntryText) {
  WriteEntry(kPlaying, thisStrategyID, EntryText);
}

}  // namespace quillane
