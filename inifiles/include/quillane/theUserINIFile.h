#pragma once
// The user INI file (User.Ini; its path is the library file system's UserIni, fetched at
// every call): options the user changes while working, written back as "Yes" and "No",
// the eye sweep, the screen resolution, the game number, the casino start-up choices and
// the top-10 list of casino environment files. Handing it the file system and the
// operational settings reads a block of keys into those settings and the host's record.
#include <cstdint>
#include <memory>
#include <string>

#include "ostrevin/EnvironmentObject.h"
#include "quillane/GenericINIFile.h"
#include "wystrel/FileControl.h"
#include "wystrel/SoftwareSettings.h"
#include "wystrel/SystemStuff.h"

namespace quillane {

class theUserINIFile {
 public:
  // Builds the top-10 list from the user INI file the library's file system names now.
  theUserINIFile();
  theUserINIFile(const theUserINIFile&) = delete;
  theUserINIFile& operator=(const theUserINIFile&) = delete;

  bool AutoSaveOKMessage();
  void AutoSaveOKMessage(bool v);
  bool OrvaneBanner();
  void OrvaneBanner(bool v);
  int32_t OrvaneEyeSweepDirection() const;
  void OrvaneEyeSweepDirection(int32_t v);
  int32_t OrvaneEyeSweepDistance() const;
  void OrvaneEyeSweepDistance(int32_t v);
  int32_t OrvaneEyeSweepTime() const;
  void OrvaneEyeSweepTime(int32_t v);
  // The first call on an object answers "DirectTableStartup"; every later call false.
  bool DirectTableStartupRequested();
  // GameNo := |GameNumber|, after a box when the number is positive and the user asked to
  // be told ("PromptUserIniGameNo").
  void HandleGameNumber();
  bool HelpListIsActive();
  void HelpListIsActive(bool v);
  // Keeps the settings, makes the file system the library's, then reads the user data.
  void HereIsYourNeededData(const std::shared_ptr<wystrel::FileControl>& ReadyMadeFileSystem,
                            const std::shared_ptr<wystrel::SoftwareSettings>& theOperationalSettings);
  bool HointerIsRound();
  void HointerIsRound(bool v);
  bool OKToDisplayHelpList() { return HelpListIsActive(); }
  bool OKToTossTheBanner() { return OrvaneBanner(); }
  // The greater of 1 and the number the user-data read kept in Unused2.
  int16_t RandomNumberGenerationMethod() const;
  // Keeps the settings and writes into the host's record from now on (the host keeps it
  // alive), then reads the user data; the file system is not touched.
  void ReadYourDataInto(const std::shared_ptr<wystrel::SoftwareSettings>& OpSettings, wystrel::SystemStuff& theOrvaneData);
  // The leading whole number of "ScreenResolution", cut to four characters.
  int32_t ScreenResolution() const;
  // 640, 800 or 1024 write their text; any other value raises 380 and writes nothing.
  void ScreenResolution(int32_t v);
  // A new list of the file's entries, ENVFile1 first, up to "MaxEntries".
  std::shared_ptr<ostrevin::aListOfENVFiles> theTopTenList();
  // Puts the name in front of the file's list and writes the list back with its count;
  // an empty name does nothing. Entries beyond the new count stay in the file. A name
  // longer than the 127 characters an entry read takes raises 5 and changes nothing.
  void Top10ListAddition(const std::string& Top10FileName);
  int32_t Top10ListDisplayMode() const;
  void Top10ListDisplayMode(int32_t v);
  // "" when absent.
  std::string Top10ListEntry(int16_t WhichEntry);
  // An empty name writes nothing; one longer than 127 characters raises 5 and writes
  // nothing.
  void Top10ListEntry(int16_t WhichEntry, const std::string& Top10FileName);
  int16_t Top10ListEntryCount() const;
  void Top10ListEntryCount(int16_t v);
  int16_t Top10ListMaxEntryCount() const;
  bool UseHoleCardReader();
  void UseHoleCardReader(bool v);
  bool WeCanGoDirectlyToTheCasino();
  // ENVFilename := "PreloadENV"; false when that is empty, else the name is cut before
  // ".ENV" (5 when it holds none) and the answer is true.
  bool WeShouldPreloadTheENVFileFirst(std::string& ENVFilename);

  // The record the user-data read writes into: the host's, or the object's own.
  wystrel::SystemStuff& SystemSettings() { return *SystemSettings_; }
  // The top-10 list last built or changed by this object.
  const std::shared_ptr<ostrevin::aListOfENVFiles>& TopTenList() const { return TopTenList_; }
  GenericINIFile& INIFile() { return *INIFile_; }

 private:
  bool Flag(const char* section, const char* key);
  void Flag(const char* section, const char* key, bool v);
  int32_t Number(const char* section, const char* key) const;
  void Number(const char* section, const char* key, int32_t v);
  void ReadUserData();

  std::shared_ptr<ostrevin::aListOfENVFiles> TopTenList_;
  std::unique_ptr<GenericINIFile> INIFile_;
  std::shared_ptr<wystrel::SoftwareSettings> OperationalSettings_;
  wystrel::SystemStuff OwnSettings_;
  wystrel::SystemStuff* SystemSettings_ = &OwnSettings_;
  bool StartupAsked_ = false;
};

}  // namespace quillane
