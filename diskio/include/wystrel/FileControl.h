#pragma once
// The start folder and the folder and INI paths of the system. The library keeps one of
// its own, filled at start-up; one that a client makes knows only StrategyIni, and its
// holder fills the rest. Every property is a plain store: nothing is trimmed, checked or
// normalised, so paths keep the backslashes they were built with.
#include <cstdint>
#include <string>

namespace wystrel {

class FileControl {
 public:
  // Sets StrategyIni to the current folder followed by "\Strategy.Ini".
  FileControl();

  int16_t AllowFileAccess() const { return allowFileAccess_; }
  void AllowFileAccess(int16_t v) { allowFileAccess_ = v; }
  const std::string& PemmitIni() const { return pemmitIni_; }
  void PemmitIni(const std::string& v) { pemmitIni_ = v; }
  const std::string& OrvaneIni() const { return orvaneIni_; }
  void OrvaneIni(const std::string& v) { orvaneIni_ = v; }
  const std::string& OrvaneDirectory() const { return orvaneDirectory_; }
  void OrvaneDirectory(const std::string& v) { orvaneDirectory_ = v; }
  const std::string& OrvaneDirectoryPath() const { return orvaneDirectoryPath_; }
  void OrvaneDirectoryPath(const std::string& v) { orvaneDirectoryPath_ = v; }
  const std::string& OrvaneDrillsExe() const { return orvaneDrillsExe_; }
  void OrvaneDrillsExe(const std::string& v) { orvaneDrillsExe_ = v; }
  const std::string& CasinoDirectoryPath() const { return casinoDirectoryPath_; }
  void CasinoDirectoryPath(const std::string& v) { casinoDirectoryPath_ = v; }
  bool CasinoEnvironmentNeedsSaving() const { return casinoEnvironmentNeedsSaving_; }
  void CasinoEnvironmentNeedsSaving(bool v) { casinoEnvironmentNeedsSaving_ = v; }
  const std::string& OpenCloseFileName() const { return openCloseFileName_; }
  void OpenCloseFileName(const std::string& v) { openCloseFileName_ = v; }
  const std::string& OpenCloseDrivePath() const { return openCloseDrivePath_; }
  void OpenCloseDrivePath(const std::string& v) { openCloseDrivePath_ = v; }
  int16_t OpenCloseFileCount() const { return openCloseFileCount_; }
  void OpenCloseFileCount(int16_t v) { openCloseFileCount_ = v; }
  const std::string& OpenCloseFilePattern() const { return openCloseFilePattern_; }
  void OpenCloseFilePattern(const std::string& v) { openCloseFilePattern_ = v; }
  const std::string& OpenCloseDirectoryPath() const { return openCloseDirectoryPath_; }
  void OpenCloseDirectoryPath(const std::string& v) { openCloseDirectoryPath_ = v; }
  const std::string& PlayerDirectoryPath() const { return playerDirectoryPath_; }
  void PlayerDirectoryPath(const std::string& v) { playerDirectoryPath_ = v; }
  const std::string& PlayingLogDirectory() const { return playingLogDirectory_; }
  void PlayingLogDirectory(const std::string& v) { playingLogDirectory_ = v; }
  // Sets CasinoEnvironmentNeedsSaving to True (not False, as the name might suggest).
  void ResetCasinoEnvironmentNeedsSaving() { casinoEnvironmentNeedsSaving_ = true; }
  const std::string& ShufflesIni() const { return shufflesIni_; }
  void ShufflesIni(const std::string& v) { shufflesIni_ = v; }
  const std::string& StrategyDirectoryPath() const { return strategyDirectoryPath_; }
  void StrategyDirectoryPath(const std::string& v) { strategyDirectoryPath_ = v; }
  const std::string& StrategyIni() const { return strategyIni_; }
  void StrategyIni(const std::string& v) { strategyIni_ = v; }
  const std::string& UserIni() const { return userIni_; }
  void UserIni(const std::string& v) { userIni_ = v; }

 private:
  std::string orvaneDirectoryPath_;
  std::string casinoDirectoryPath_;
  std::string playerDirectoryPath_;
  std::string playingLogDirectory_;
  std::string strategyDirectoryPath_;
  int16_t allowFileAccess_ = 0;
  std::string openCloseFileName_;
  std::string openCloseDrivePath_;
  int16_t openCloseFileCount_ = 0;
  std::string openCloseFilePattern_;
  std::string openCloseDirectoryPath_;
  std::string orvaneIni_;
  std::string userIni_;
  std::string shufflesIni_;
  std::string strategyIni_;
  std::string pemmitIni_;
  std::string orvaneDrillsExe_;
  std::string orvaneDirectory_;
  bool casinoEnvironmentNeedsSaving_ = false;
};

}  // namespace wystrel
