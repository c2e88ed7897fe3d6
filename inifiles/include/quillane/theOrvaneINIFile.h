#pragma once
// The main INI file (Orvane.Ini in the start folder). The host hands the reader its
// shared service objects (file system, operational settings, screen object,
// statistics-enable object, the casino environment as its pit, the system settings
// record), then ReadYourData pushes the file's settings into them; single members read
// build numbers, picture names, the shuffle tables into the caller's arrays, web pages,
// chips and the system's folder, and two members write.
//
// Two routes lead into the file: settings and numbers go through the reader's own
// GenericINIFile, texts and lists are read directly from the file system's OrvaneIni into
// the library's shared buffer. HereIsAFileSystem names the same file for both.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "lumarick/StatsEnableability.h"
#include "ostrevin/EnvironmentObject.h"
#include "quillane/GenericINIFile.h"
#include "rt/array.h"
#include "rt/variant.h"
#include "wystrel/FileControl.h"
#include "wystrel/FileIoObject.h"
#include "wystrel/ScreenStuff.h"
#include "wystrel/SoftwareSettings.h"
#include "wystrel/SystemStuff.h"

namespace quillane {

class theOrvaneINIFile {
 public:
  // Makes the reader's GenericINIFile and counts the object (library counter 1).
  theOrvaneINIFile();
  theOrvaneINIFile(const theOrvaneINIFile&) = delete;
  theOrvaneINIFile& operator=(const theOrvaneINIFile&) = delete;

  const std::shared_ptr<ostrevin::EnvironmentObject>& BJPit() const { return BJPit_; }
  void BJPit(const std::shared_ptr<ostrevin::EnvironmentObject>& v) { BJPit_ = v; }
  bool BetaBuildVersionIsSet();
  int16_t BetaBuildNumber() const;
  // The four characters of the release identifier (four zero characters in a new object).
  std::string OrvaneReleaseID() const { return ReleaseID_; }
  // Cut to four characters or filled up with blanks.
  void OrvaneReleaseID(std::string v);
  // "" when the key is absent.
  std::string BoxCardDescriptorEntry(int16_t whichOrder);
  int16_t BuildNumber() const { return BetaBuildNumber(); }
  // The value in capitals up to and including ".BMP", or its first three characters in
  // capitals; "Cards.Bmp" when the key is absent or empty.
  std::string CardGraphicsImageFile();
  // As CardGraphicsImageFile on key "Felt"; "BlackjackTableImage2.Bmp" when absent.
  std::string FeltName();
  void HereAreTheAllowSettings(const std::shared_ptr<lumarick::StatsEnableability>& theAllowSettings);
  // The reader writes into the host's record from now on; the host keeps it alive as long
  // as the reader may read.
  void HereAreTheOrvaneSettings(wystrel::SystemStuff& OrvaneSettings) { SystemSettings_ = &OrvaneSettings; }
  void HereAreTheOPSettings(const std::shared_ptr<wystrel::SoftwareSettings>& OpSettings);
  void HereAreTheOPSettingsAndAFileSystem(const std::shared_ptr<wystrel::SoftwareSettings>& OpSettings,
                                          const std::shared_ptr<wystrel::FileControl>& ReadyMadeFileSystem);
  void HereIsABJPit(const std::shared_ptr<ostrevin::EnvironmentObject>& aBJPit) { BJPit_ = aBJPit; }
  void HereIsAFileIOObject(const std::shared_ptr<wystrel::FileIoObject>& ReadyMadeFileIOObject);
  // Keeps the file system, makes it the library's, and names its OrvaneIni, as given, as
  // the file of the reader's settings and numbers. The library's drills path is left alone.
  void HereIsAFileSystem(const std::shared_ptr<wystrel::FileControl>& ReadyMadeFileSystem);
  void HereIsOrvaneAndAllow(const std::shared_ptr<lumarick::StatsEnableability>& theAllowSettings,
                            wystrel::SystemStuff& OrvaneSettings);
  void HereIsScreenIO(const std::shared_ptr<wystrel::ScreenStuff>& aScreenIOObject);
  // VersionID := the first five characters of "Version", or the release identifier when
  // the key is absent.
  void InitializeVersionID();
  // "OrvaneFolder", or the start folder when the key is absent or empty.
  rt::Variant InputOrvaneFolderName();
  // Once per object: the collision table of 2, 3 or 4 decks (by the first dimension's
  // size), row i of the value into cells (j, i).
  void LoadPreWashData(rt::Array<int16_t>& PreWashData);
  // Cells 1 to 9 from the numbers of "ClumpValues", cell 10 from the rest of the value.
  void LoadClumpTrackValues(rt::Array<int16_t>& ClumpTrackValues);
  // The zone entries of 3 and 4 decks (variation 1) and of 6 and 8 decks (variations 1 to 6).
  void LoadZoneShuffleShit(rt::Array<int16_t>& theZoneData);
  void ObtainOrvaneURL();
  // Items 1 to 3: "WebPage1" to "WebPage3" or "***"; any other item "".
  std::string ObtainInternetInfo(int16_t WhichItem);
  // Writes "OrvaneFolder": the argument as text, or the current folder when it is left out.
  // A folder longer than the 127 characters the read takes raises 5 and writes nothing.
  void OutputOrvaneFolderName(const std::optional<rt::Variant>& OrvaneFolderName = std::nullopt);
  bool QuickExitIsSet();
  // The number of characters of "Denominations".
  int16_t ReadInChipValues();
  // Pairs of slot and value into cells (decks, variation, slot), one pair per deck.
  void ReadInZoneData(int16_t forThisNumberOfDecks, int16_t forThisVariation, rt::Array<int16_t>& theZoneData);
  // Reads the whole file afresh and pushes it into the handed-in objects.
  void ReadYourData();
  bool KemryDovansExistence();
  // Cells 1 to 10, each with the pattern "0###" and a blank.
  void SaveClumpTrackValues(const rt::Array<int16_t>& ClumpTrackValues);
  // The length of the value of "BoxCardOrder" and the number in two digits.
  int16_t ShuffleDescriptorEntry(int16_t whichShuffle);
  std::string WashDescriptionEntry(int16_t whichWash);
  // The number of characters of the wash's value.
  int16_t WashDescriptorEntry(int16_t whichWash);

  // The key last composed by the descriptor members.
  const std::string& DescriptorKey() const { return DescriptorKey_; }
  // The record the reader writes into: the host's, or its own until one is handed in.
  wystrel::SystemStuff& SystemSettings() { return *SystemSettings_; }
  // The statistics-enable object the reader pushes into (its own after the first read
  // when none was handed in).
  const std::shared_ptr<lumarick::StatsEnableability>& AllowSettings() const { return AllowSettings_; }
  GenericINIFile& INIFile() { return *INIFile_; }

 private:
  const std::string& MainFile() const;
  std::string ReadText(const char* section, const std::string& key);
  std::string PictureName(const char* key, const char* absent);
  void PushLists(const std::string& value, bool sloppy);

  std::unique_ptr<GenericINIFile> INIFile_;
  std::shared_ptr<ostrevin::EnvironmentObject> BJPit_;
  std::shared_ptr<wystrel::FileControl> FileSystem_;
  std::shared_ptr<wystrel::FileIoObject> FileIO_;
  std::shared_ptr<wystrel::ScreenStuff> ScreenIO_;
  std::shared_ptr<lumarick::StatsEnableability> AllowSettings_;
  std::shared_ptr<wystrel::SoftwareSettings> OperationalSettings_;
  wystrel::SystemStuff OwnSettings_;
  wystrel::SystemStuff* SystemSettings_ = &OwnSettings_;
  std::string DescriptorKey_;
  std::string ReleaseID_ = std::string(4, '\0');
  int16_t ScanPosition_ = 0;
  int16_t SeparatorPosition_ = 0;
  bool PreWashLoaded_ = false;
};

}  // namespace quillane
