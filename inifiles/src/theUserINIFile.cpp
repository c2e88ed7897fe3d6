/*
 * Maps named user preferences to keys in the user INI file and moves them between that file and
 * the program's settings. Every read and write goes through the GenericINIFile held here, whose
 * user-file path comes from the handed-in FileControl. Yes/no values are stored as Yes or No, and
 * numbers as their text. HereIsYourNeededData and ReadYourDataInto both store the software
 * settings and then run ReadUserData, which writes a long run of values into the SystemStuff
 * record that ReadYourDataInto points to and into the SoftwareSettings object. The top-ten ENV
 * list lives in the file as numbered ENVFile keys plus a count, and is rebuilt from there before
 * each addition.
 */
#include "quillane/theUserINIFile.h"

#include "ebbrith/MathSubs.h"
#include "quillane/INIGoodies.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/format.h"
#include "tillavent/OrvaneErrorMessages.h"

namespace quillane {

namespace {

constexpr const char* kUser = "User Modifiable";
constexpr const char* kEyes = "Orvane Eyes";
constexpr const char* kLogistics = "Logistics";
constexpr const char* kSummary = "Summary Statistics";
constexpr const char* kVisual = "Visual";
constexpr const char* kEnvironment = "Casino Environment";
constexpr const char* kTopTen = "Top-10 List";

// The library's one message-box object, made on first use.
const tillavent::OrvaneErrorMessages& Messages() {
  static const tillavent::OrvaneErrorMessages messages;
  return messages;
}

}  // namespace

// The top-ten list is read from the user file while the object is built, so the file system the
// generic reader sees at that moment decides the list's first contents.
theUserINIFile::theUserINIFile() : INIFile_(std::make_unique<GenericINIFile>()) { TopTenList_ = theTopTenList(); }

bool theUserINIFile::Flag(const char* section, const char* key) {
  // The generic call is nonzero only on an exact, case-sensitive Yes, so yes, YES, No, an empty
  // value or an absent key all read as false.
  return INIFile_->IniFileUserSetting(section, key, "Yes") != 0;
}

void theUserINIFile::Flag(const char* section, const char* key, bool v) {
  // Writes the same words Flag reads, so a value written here reads back unchanged.
  INIFile_->WriteIniFileUserString(section, key, v ? "Yes" : "No");
}

int32_t theUserINIFile::Number(const char* section, const char* key) const {
  return INIFile_->IniFileUserValue(section, key);
}

void theUserINIFile::Number(const char* section, const char* key, int32_t v) {
  // Stored as the number's text, which the integer reader in the getter turns back into the
  // number.
  INIFile_->WriteIniFileUserString(section, key, rt::Str(v));
}

bool theUserINIFile::AutoSaveOKMessage() { return Flag(kUser, "AutoSaveOKMessage"); }
void theUserINIFile::AutoSaveOKMessage(bool v) { Flag(kUser, "AutoSaveOKMessage", v); }
bool theUserINIFile::OrvaneBanner() { return Flag(kUser, "OrvaneBanner"); }
void theUserINIFile::OrvaneBanner(bool v) { Flag(kUser, "OrvaneBanner", v); }
int32_t theUserINIFile::OrvaneEyeSweepDirection() const { return Number(kEyes, "EyeSweepDirection"); }
void theUserINIFile::OrvaneEyeSweepDirection(int32_t v) { Number(kEyes, "EyeSweepDirection", v); }
int32_t theUserINIFile::OrvaneEyeSweepDistance() const { return Number(kEyes, "EyeSweepDistance"); }
void theUserINIFile::OrvaneEyeSweepDistance(int32_t v) { Number(kEyes, "EyeSweepDistance", v); }
int32_t theUserINIFile::OrvaneEyeSweepTime() const { return Number(kEyes, "EyeSweepTime"); }
void theUserINIFile::OrvaneEyeSweepTime(int32_t v) { Number(kEyes, "EyeSweepTime", v); }

bool theUserINIFile::DirectTableStartupRequested() {
  // Only the first call reads the file; every later call returns false even if the file says Yes.
  if (StartupAsked_) return false;
  StartupAsked_ = true;
  return Flag(kEnvironment, "DirectTableStartup");
}

void theUserINIFile::HandleGameNumber() {
  // Read into 16 bits. The message appears only for a positive number with the prompt flag set,
  // but a negative number is still used, as its absolute value.
  int16_t g = INIFile_->IniFileUserValue(kUser, "GameNumber");
  bool p = Flag(kLogistics, "PromptUserIniGameNo");
  if (g > 0 && p) Messages().DisplayOKMessage("Game# from User.Ini is in effect");
  // Example: a stored -5 gives 5, and a stored 5 or 0 is kept as it is.
  int16_t number = g < 0 ? rt::Neg16(g) : g;
  // Raises through rt::Need when no software settings were handed in.
  rt::Need(OperationalSettings_).GameNo(number);
}

bool theUserINIFile::HelpListIsActive() { return Flag(kUser, "HelpListIsActive"); }
void theUserINIFile::HelpListIsActive(bool v) { Flag(kUser, "HelpListIsActive", v); }

void theUserINIFile::HereIsYourNeededData(const std::shared_ptr<wystrel::FileControl>& ReadyMadeFileSystem,
                                          const std::shared_ptr<wystrel::SoftwareSettings>& theOperationalSettings) {
  // Stored before ReadUserData, which passes values into these settings.
  OperationalSettings_ = theOperationalSettings;
  INIFileSystem() = ReadyMadeFileSystem;
  // Both the library-wide file system and this object's generic reader take the new one, so other
  // INI objects sharing the library's see it too.
  INIFile_->HereIsAFileSystem(ReadyMadeFileSystem);
  ReadUserData();
}

bool theUserINIFile::HointerIsRound() { return Flag(kUser, "HointerIsRound"); }
void theUserINIFile::HointerIsRound(bool v) { Flag(kUser, "HointerIsRound", v); }

int16_t theUserINIFile::RandomNumberGenerationMethod() const {
  // Values below 1 become 1: a stored 0 or -3 gives 1, and a stored 3 gives 3. The value is what
  // ReadUserData put into Unused2 from the RandomNumberGenerationMethod key.
  return ebbrith::MathSubs().GreaterOfTheTwo(int16_t{1}, SystemSettings_->Unused2);
}

void theUserINIFile::ReadYourDataInto(const std::shared_ptr<wystrel::SoftwareSettings>& OpSettings,
                                      wystrel::SystemStuff& theOrvaneData) {
  OperationalSettings_ = OpSettings;
  // Keeps only the address: the caller's SystemStuff must outlive this object, and ReadUserData
  // writes into it at once.
  SystemSettings_ = &theOrvaneData;
  ReadUserData();
}

int32_t theUserINIFile::ScreenResolution() const {
  // The setter stores text such as 1024 x 768. Here that text goes through the integer reader, the
  // result is turned back into text, cut to four characters and converted again.
  return rt::CLng(rt::Val(rt::Str(INIFile_->IniFileUserValue(kUser, "ScreenResolution")).substr(0, 4)));
}

void theUserINIFile::ScreenResolution(int32_t v) {
  const char* text = nullptr;
  switch (v) {
    case 640: text = "640 x 480"; break;
    case 800: text = "800 x 600"; break;
    case 1024: text = "1024 x 768"; break;
    // Any other width raises before anything is written; the height written is fixed by the width.
    default: rt::Raise(rt::err::InvalidPropertyValue);
  }
  INIFile_->WriteIniFileUserString(kUser, "ScreenResolution", text);
}

std::shared_ptr<ostrevin::aListOfENVFiles> theUserINIFile::theTopTenList() {
  auto list = std::make_shared<ostrevin::aListOfENVFiles>();
  // The capacity comes from MaxEntries before any name is added.
  list->MaximumENVsAllowed(Top10ListMaxEntryCount());
  // Each name goes in front, so handing them over from the last one leaves the file's order.
  for (int16_t entry = Top10ListEntryCount(); entry >= 1; --entry) list->HereIsAFileName(Top10ListEntry(entry));
  return list;
}

void theUserINIFile::Top10ListAddition(const std::string& Top10FileName) {
  // An empty name is ignored and the file is not touched.
  if (Top10FileName.empty()) return;
  // The list is read back through Top10ListEntry: a name it would cut changes nothing.
  CheckTheValueReadsBackWhole(Top10FileName);
  // Rebuilt from the file first, so the addition starts from what the file holds now rather than
  // from the list built earlier.
  TopTenList_ = theTopTenList();
  try {
    TopTenList_->HereIsAFileName(Top10FileName);
  } catch (const rt::RuntimeError& e) {
    // A name already in the list returns without writing anything; any other error propagates.
    if (e.Number() == rt::err::DuplicateKey) return;
    throw;
  }
  const int16_t count = TopTenList_->NumberOfENVFiles();
  // Rewrites every entry from 1 to the new count, so the file's order follows the list after the
  // insertion; keys past the new count are left as they were.
  for (int16_t i = 1; i <= count; ++i) Top10ListEntry(i, TopTenList_->GiveMeThisFilename(i).ToText());
  // The count is written after the entries.
  Top10ListEntryCount(count);
}

int32_t theUserINIFile::Top10ListDisplayMode() const { return Number(kTopTen, "DisplayMode"); }
void theUserINIFile::Top10ListDisplayMode(int32_t v) { Number(kTopTen, "DisplayMode", v); }

std::string theUserINIFile::Top10ListEntry(int16_t WhichEntry) {
  return INIFile_->IniFileUserString(kTopTen, "ENVFile" + rt::Str(WhichEntry));
}

void theUserINIFile::Top10ListEntry(int16_t WhichEntry, const std::string& Top10FileName) {
  // An empty name writes nothing and leaves the entry's old value.
  if (Top10FileName.empty()) return;
  CheckTheValueReadsBackWhole(Top10FileName);
  INIFile_->WriteIniFileUserString(kTopTen, "ENVFile" + rt::Str(WhichEntry), Top10FileName);
}

int16_t theUserINIFile::Top10ListEntryCount() const { return INIFile_->IniFileUserValue(kTopTen, "Entries"); }
void theUserINIFile::Top10ListEntryCount(int16_t v) { Number(kTopTen, "Entries", v); }
int16_t theUserINIFile::Top10ListMaxEntryCount() const { return INIFile_->IniFileUserValue(kTopTen, "MaxEntries"); }

bool theUserINIFile::UseHoleCardReader() { return Flag(kVisual, "UseHoleCardReader"); }
void theUserINIFile::UseHoleCardReader(bool v) { Flag(kVisual, "UseHoleCardReader", v); }

bool theUserINIFile::WeCanGoDirectlyToTheCasino() { return Flag(kEnvironment, "DirectCasinoEntry"); }

bool theUserINIFile::WeShouldPreloadTheENVFileFirst(std::string& ENVFilename) {
  // The out value is set even when false is returned; it is then empty.
  ENVFilename = INIFile_->IniFileUserString(kEnvironment, "PreloadENV");
  if (ENVFilename.empty()) return false;
  size_t at = ENVFilename.find(".ENV");
  // A name without the upper-case .ENV extension raises rather than returning false.
  if (at == std::string::npos) rt::Raise(rt::err::InvalidCall);
  // Cuts at the first .ENV: Table.ENV becomes Table.
  ENVFilename.resize(at);
  return true;
}

void theUserINIFile::ReadUserData() {
  // Writes through the pointer ReadYourDataInto stored. The trailing numbers tag each value in
  // reading order.
  wystrel::SystemStuff& system = *SystemSettings_;
  system.SequentialBetting = Flag(kLogistics, "SequentialBetting");                          // 1
  system.SlideDisplayCards = Flag(kLogistics, "SlideDisplayCards");                          // 2
  system.UnlimitedBankRoll = Flag(kUser, "UnlimitedBankRoll");                               // 3
  system.FBaseOp = INIFile_->IniFileUserValue(kSummary, "FirstBaseOpportunities");           // 4
  system.Unused2 = INIFile_->IniFileUserValue(kLogistics, "RandomNumberGenerationMethod");   // 5
  // Each use goes through rt::Need, so missing settings raise at item 6, after items 1 to 5 are
  // already written.
  auto settings = [&]() -> wystrel::SoftwareSettings& { return rt::Need(OperationalSettings_); };
  settings().ManualPlayersOnly(Flag("Playing Log", "ManualPlayersOnly"));                    // 6
  settings().RandomNames(Flag(kUser, "RandomNames"));                                        // 7
  // Only Neutral changes the setting; any other value leaves what the settings already hold.
  if (INIFile_->IniFileUserSetting(kLogistics, "MidCardsAre", "Neutral") != 0)               // 8
    settings().MidCardsAre("Neutral");
  // May show a message box partway through the reading.
  HandleGameNumber();                                                                        // 9
  settings().CasinoClock(INIFile_->IniFileUserValue(kVisual, "CasinoClock"));                // 10
  {
    int16_t play = 1;                                                                         // 11
    // The checks run in order and the first match wins; with no match the play stays 1. The Double
    // check reads the User Modifiable section, while the other two read Logistics.
    if (INIFile_->IniFileUserSetting(kLogistics, "OnIlLegalPlay", "Hit") != 0) {
      play = 1;
    } else if (INIFile_->IniFileUserSetting(kLogistics, "OnIlLegalPlay", "Stand") != 0) {
      play = 2;
    } else if (INIFile_->IniFileUserSetting(kUser, "OnIlLegalPlay", "Double") != 0) {
      play = 4;
    }
    settings().IllegalPlay(play);
  }
  // Reads the same DirectCasinoEntry key as WeCanGoDirectlyToTheCasino.
  settings().DirectCasinoEntry(WeCanGoDirectlyToTheCasino());                                // 12
  settings().InitialBankroll(Number(kUser, "InitialBankRoll"));                              // 13
  settings().ErasePayoffs(Flag(kVisual, "ErasePayoffs"));                                    // 14
  settings().TuckHoleCard(Flag(kLogistics, "TuckHoleCard"));                                 // 15
  settings().MultiResolution(Flag(kVisual, "MultiResolution"));                              // 16
  settings().ColorCodeStats(Flag(kVisual, "ColorCodeStats"));                                // 17
  settings().ShowOriginalBet(Flag(kUser, "ShowOriginalBetAfterwards"));                      // 18
  settings().AllowPlayerSeatRotation(Flag(kLogistics, "AllowPlayerSeatRotation"));           // 19
  settings().DisplaySeatNumbers(Flag(kLogistics, "DisplaySeatNumbers"));                     // 20
  settings().BlankBettingCircles(Flag(kVisual, "BlankBettingCircles"));                      // 21
  settings().MessageBoxYPosition(INIFile_->IniFileUserValue(kVisual, "MessageBoxYPosition"));  // 22
  settings().ToggleAutoManualBet(Flag(kLogistics, "ToggleAutoManualBet"));                   // 23
  settings().PlayerStatRadioButtons(Flag(kLogistics, "PlayerStatRadioButtons"));             // 24
  settings().ManualPlayerRestrictions(Flag(kLogistics, "ManualPlayerRestrictions"));         // 25
  // This value and item 29 pass the flag as an integer through rt::BoolToInt.
  settings().RoundsCounterProgressBar(rt::BoolToInt(Flag(kLogistics, "RoundsCounterProgressBar")));  // 26
  settings().IncludeSurrendersAsLosses(Flag(kSummary, "IncludeSurrendersAsLosses"));         // 27
  settings().DisplayTheModeOnDealerBreaks(Flag(kSummary, "DisplayTheModeOnDealerBreaks"));   // 28
  settings().PromptPlayButtons(rt::BoolToInt(Flag(kLogistics, "PlayButtonPrompts")));        // 29
}

}  // namespace quillane
