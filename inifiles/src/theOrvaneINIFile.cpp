/*
 * Reads and writes the main INI file, whose name comes from the file system given by
 * HereIsAFileSystem, and moves its values into the host's settings objects. Simple settings go
 * through the generic INI file object, while text values, lists and tables are read or written
 * straight to the file by name through ReadText, ReadWhole and WriteProfileString. List values are
 * cut apart with ValueScan, and the last scan and separator positions are kept in 16-bit fields.
 * ReadYourData needs the file system, operational settings, system settings, screen object and
 * BJPit_ set first, and its version fallback needs OrvaneReleaseID called before it.
 */
#include "quillane/theOrvaneINIFile.h"

#include "DirectRead.h"
#include "PreWash.h"
#include "ValueScan.h"
#include "quillane/INIGoodies.h"
#include "rt/error.h"
#include "rt/format.h"
#include "rt/path.h"
#include "wystrel/DiskFileGoodies.h"

namespace quillane {

namespace {

constexpr const char* kStatistics = "Statistics";
constexpr const char* kVisual = "Visual Options";
constexpr const char* kCards = "Cards and Shuffling";
constexpr const char* kCasino = "Casino Parameters";
constexpr const char* kOperational = "Operational Parameters";
constexpr const char* kMiscellaneous = "Miscellaneous";
constexpr const char* kSound = "Sound Options";
constexpr const char* kTimeStamp = "Time Stamp";
constexpr const char* kBeta = "Orvane Beta";
constexpr const char* kClumpCards = "Clump-card Settings";

// The library's one set of file-name constants, made on first use.
const wystrel::DiskFileGoodies& Goodies() {
  static const wystrel::DiskFileGoodies goodies;
  return goodies;
}

// The key gets its number in two digits: 3 gives "BoxCardOrder03" and 12 gives "BoxCardOrder12".
std::string TwoDigits(const char* key, int16_t n) { return key + rt::Format(n, "00"); }

}  // namespace

// Each object built adds one to library counter 1.
theOrvaneINIFile::theOrvaneINIFile() : INIFile_(std::make_unique<GenericINIFile>()) { BumpINIObjectCounter(1, 1); }

// The name comes from the stored file system through rt::Need, so HereIsAFileSystem has to run
// before any read that uses it.
const std::string& theOrvaneINIFile::MainFile() const { return rt::Need(FileSystem_).OrvaneIni(); }

std::string theOrvaneINIFile::ReadText(const char* section, const std::string& key) {
  return detail::ReadShared(section, key, MainFile());
}

bool theOrvaneINIFile::BetaBuildVersionIsSet() { return INIFile_->IniFileSetting(kBeta, "BuildVersion", "Yes"); }

int16_t theOrvaneINIFile::BetaBuildNumber() const { return INIFile_->IniFileValue(kBeta, "Build"); }

void theOrvaneINIFile::OrvaneReleaseID(std::string v) {
  // The ID is kept at exactly four characters: "1.2" becomes "1.2 " and "12345" becomes "1234".
  v.resize(4, ' ');
  ReleaseID_ = v;
}

std::string theOrvaneINIFile::BoxCardDescriptorEntry(int16_t whichOrder) {
  // The built key stays in DescriptorKey_ after the call.
  DescriptorKey_ = TwoDigits("BoxCardOrder", whichOrder);
  return INIFile_->IniFileString(kCards, DescriptorKey_);
}

std::string theOrvaneINIFile::PictureName(const char* key, const char* absent) {
  std::string value = ReadText(kVisual, key);
  if (value.empty()) return absent;
  // The value is upper-cased and cut just after the first cstBMPFile text in it. A value without
  // that text keeps only its first three characters, and a missing or empty value returns `absent`
  // unchanged.
  value = rt::UCase(value);
  size_t at = value.find(Goodies().cstBMPFile());
  if (at == std::string::npos) return value.substr(0, 3);
  return value.substr(0, at + Goodies().cstBMPFile().size());
}

std::string theOrvaneINIFile::CardGraphicsImageFile() { return PictureName("CardImages", "Cards.Bmp"); }
std::string theOrvaneINIFile::FeltName() { return PictureName("Felt", "BlackjackTableImage2.Bmp"); }

void theOrvaneINIFile::HereAreTheAllowSettings(const std::shared_ptr<lumarick::StatsEnableability>& theAllowSettings) {
  AllowSettings_ = theAllowSettings;
}

void theOrvaneINIFile::HereAreTheOPSettings(const std::shared_ptr<wystrel::SoftwareSettings>& OpSettings) {
  OperationalSettings_ = OpSettings;
}

void theOrvaneINIFile::HereAreTheOPSettingsAndAFileSystem(
    const std::shared_ptr<wystrel::SoftwareSettings>& OpSettings,
    const std::shared_ptr<wystrel::FileControl>& ReadyMadeFileSystem) {
  HereAreTheOPSettings(OpSettings);
  HereIsAFileSystem(ReadyMadeFileSystem);
}

void theOrvaneINIFile::HereIsAFileIOObject(const std::shared_ptr<wystrel::FileIoObject>& ReadyMadeFileIOObject) {
  FileIO_ = ReadyMadeFileIOObject;
}

void theOrvaneINIFile::HereIsAFileSystem(const std::shared_ptr<wystrel::FileControl>& ReadyMadeFileSystem) {
  FileSystem_ = ReadyMadeFileSystem;
  INIFile_->HereIsAFileSystem(ReadyMadeFileSystem);
  // Named as given, so both routes reach one file; naming it through the IniFileName let
  // would also make the main file the library's drills file.
  INIFile_->theINIFileNameIs(rt::Need(ReadyMadeFileSystem).OrvaneIni());
}

void theOrvaneINIFile::HereIsOrvaneAndAllow(const std::shared_ptr<lumarick::StatsEnableability>& theAllowSettings,
                                            wystrel::SystemStuff& OrvaneSettings) {
  HereAreTheAllowSettings(theAllowSettings);
  HereAreTheOrvaneSettings(OrvaneSettings);
}

void theOrvaneINIFile::HereIsScreenIO(const std::shared_ptr<wystrel::ScreenStuff>& aScreenIOObject) {
  ScreenIO_ = aScreenIOObject;
}

void theOrvaneINIFile::InitializeVersionID() {
  std::string value = ReadText(kMiscellaneous, "Version");
  // Only the first five characters of the file's Version are kept. Without that entry ReleaseID_
  // is used, which is set only after OrvaneReleaseID has run.
  rt::Need(OperationalSettings_).VersionID(value.empty() ? ReleaseID_ : value.substr(0, 5));
}

rt::Variant theOrvaneINIFile::InputOrvaneFolderName() {
  std::string value = ReadText(kOperational, "OrvaneFolder");
  // An empty or missing folder reads as the folder the program started in.
  if (value.empty()) return rt::Variant(rt::StartFolder().string());
  return rt::Variant(value);
}

void theOrvaneINIFile::LoadPreWashData(rt::Array<int16_t>& PreWashData) {
  // The flag is set before the size and value checks, so a second call does nothing even when the
  // first found no matching table or an empty value.
  if (PreWashLoaded_) return;
  PreWashLoaded_ = true;
  const char* key = nullptr;
  int32_t rows = 0;
  // The element count of the first dimension picks the key. Bounds 1 to 3 give 3 elements, so
  // Deck3Collision with 17 rows. Any other count leaves the table unchanged.
  if (!detail::CollisionKey(PreWashData.UBound(1) - PreWashData.LBound(1) + 1, key, rows)) return;
  std::string value = detail::ReadWhole(kCards, key, MainFile());
  // The value's length, capped at 32767, is left as the library's chars-read count.
  INICharsRead() = detail::PositionField(value.size());
  if (value.empty()) return;
  detail::FillCollisionTable(value, PreWashData, rows, false);
}

void theOrvaneINIFile::LoadClumpTrackValues(rt::Array<int16_t>& ClumpTrackValues) {
  std::string value = ReadText(kClumpCards, "ClumpValues");
  if (value.empty()) return;
  detail::ValueScan scan(value);
  for (int32_t k = 1; k <= 10; ++k) {
    // The first nine numbers end at a blank or, when none follows, at the value's end; the tenth
    // takes everything left. With "1 2 3", cells 1 to 3 get 1, 2 and 3, and cells 4 to 10 keep
    // their values.
    std::optional<std::string_view> number = k < 10 ? scan.NextOrRest(' ') : scan.Rest();
    if (!number) break;
    ClumpTrackValues(k) = detail::Int16Of(*number);
  }
  // Once "1 2 3" is used up the position is 6, one past the value.
  ScanPosition_ = detail::PositionField(scan.Position());
}

void theOrvaneINIFile::LoadZoneShuffleShit(rt::Array<int16_t>& theZoneData) {
  // Fourteen keys are read in all: 3 and 4 decks with variation 1, then 6 and 8 decks with
  // variations 1 to 6. Each fills its own part of theZoneData.
  ReadInZoneData(3, 1, theZoneData);
  ReadInZoneData(4, 1, theZoneData);
  for (int16_t k = 1; k <= 6; ++k) {
    ReadInZoneData(6, k, theZoneData);
    ReadInZoneData(8, k, theZoneData);
  }
}

void theOrvaneINIFile::ObtainOrvaneURL() {
  std::string value = ReadText(kMiscellaneous, "WebPage1");
  // An empty or missing WebPage1 stores the cst3Splats constant.
  rt::Need(OperationalSettings_).OrvaneWebSite(value.empty() ? Goodies().cst3Splats() : value);
}

std::string theOrvaneINIFile::ObtainInternetInfo(int16_t WhichItem) {
  // Only items 1 to 3 are read; any other number returns an empty string without touching the
  // file.
  if (WhichItem < 1 || WhichItem > 3) return "";
  std::string value = ReadText(kMiscellaneous, "WebPage" + rt::Str(WhichItem));
  return value.empty() ? Goodies().cst3Splats() : value;
}

void theOrvaneINIFile::OutputOrvaneFolderName(const std::optional<rt::Variant>& OrvaneFolderName) {
  // Without a folder, the current directory is written.
  std::string text = OrvaneFolderName ? OrvaneFolderName->ToText() : rt::CurDir().string();
  // InputOrvaneFolderName reads 127 characters: a longer folder would come back cut.
  CheckTheValueReadsBackWhole(text);
  // The write's result is left as the library's chars-read count.
  INICharsRead() = detail::WriteProfileString(kOperational, "OrvaneFolder", text, MainFile());
}

bool theOrvaneINIFile::QuickExitIsSet() { return INIFile_->IniFileSetting(kOperational, "QuickExit", "Yes"); }

int16_t theOrvaneINIFile::ReadInChipValues() {
  // The text read is dropped. The result is the library's chars-read count as it stands after the
  // read.
  ReadText("Chip Goodies", "Denominations");
  return INICharsRead();
}

void theOrvaneINIFile::ReadInZoneData(int16_t forThisNumberOfDecks, int16_t forThisVariation,
                                      rt::Array<int16_t>& theZoneData) {
  std::string value = ReadText(kCards, "ZoneData" + rt::Str(forThisNumberOfDecks) + rt::Str(forThisVariation));
  if (value.empty()) return;
  detail::ValueScan scan(value);
  // Each pair is a slot number ending at a blank, then a value ending at a blank or at the value's
  // end, and up to forThisNumberOfDecks pairs are taken. With 3 decks and "1 5 2 7", cells (3, v,
  // 1) and (3, v, 2) get 5 and 7, and the third pair ends the loop.
  for (int32_t pair = 1; pair <= forThisNumberOfDecks; ++pair) {
    std::optional<std::string_view> slot = scan.UpTo(' ');
    if (!slot) break;
    std::optional<std::string_view> number = scan.NextOrRest(' ');
    if (!number) break;
    int16_t s = detail::Int16Of(*slot);
    int16_t v = detail::Int16Of(*number);
    theZoneData(forThisNumberOfDecks, forThisVariation, s) = v;
  }
  ScanPosition_ = detail::PositionField(scan.Position());
}

bool theOrvaneINIFile::KemryDovansExistence() { return INIFile_->IniFileSetting("Evaluation", "Active", "Tiln"); }

void theOrvaneINIFile::SaveClumpTrackValues(const rt::Array<int16_t>& ClumpTrackValues) {
  std::string text;
  // Every number is followed by a blank, the last one too, so LoadClumpTrackValues reads the ten
  // numbers back as ten blank-ended pieces.
  for (int32_t k = 1; k <= 10; ++k) text += rt::Format(ClumpTrackValues(k), "0###") + Goodies().cstSpace();
  INICharsRead() = detail::WriteProfileString(kClumpCards, "ClumpValues", text, MainFile());
}

int16_t theOrvaneINIFile::ShuffleDescriptorEntry(int16_t whichShuffle) {
  // As in WashDescriptorEntry, the value read is dropped and only the library's chars-read count
  // is returned.
  DescriptorKey_ = TwoDigits("BoxCardOrder", whichShuffle);
  ReadText(kCards, DescriptorKey_);
  return INICharsRead();
}

std::string theOrvaneINIFile::WashDescriptionEntry(int16_t whichWash) {
  DescriptorKey_ = TwoDigits("CardWash", whichWash);
  return INIFile_->IniFileString(kCards, DescriptorKey_);
}

int16_t theOrvaneINIFile::WashDescriptorEntry(int16_t whichWash) {
  DescriptorKey_ = TwoDigits("CardWash", whichWash);
  ReadText(kCards, DescriptorKey_);
  return INICharsRead();
}

void theOrvaneINIFile::PushLists(const std::string& value, bool sloppy) {
  detail::ValueScan scan(value);
  wystrel::SoftwareSettings& settings = rt::Need(OperationalSettings_);
  // Sloppy intertwine holds two numbers and the shuffle-analysis list ten. A list with fewer
  // numbers leaves the later cells as they were.
  const int16_t cells = sloppy ? 2 : 10;
  for (int16_t k = 1; k <= cells; ++k) {
    // Either list is written with commas or with blanks; each ends a number in both.
    std::optional<std::string_view> number = scan.UpToAny(", ");
    // Only numbers followed by a comma or blank are taken: "3,7" stores 3 alone, while "3,7,"
    // stores both.
    if (!number) break;
    // This keeps the separator's own 1-based position: after "3," in "3,7," the scan position is
    // 3, so 2 is kept.
    SeparatorPosition_ = detail::PositionField(scan.Position() - 1);
    if (sloppy) {
      // Sloppy values stay as the Val result in a Variant. Statistics card types instead go
      // through the 32-bit conversion with its rounding and range check.
      settings.SloppyIntertwine(k, rt::Variant(rt::Val(*number)));
    } else {
      settings.StatisticsCardType(k, detail::Int32Of(*number));
    }
  }
  ScanPosition_ = detail::PositionField(scan.Position());
}

void theOrvaneINIFile::ReadYourData() {
  GenericINIFile& ini = *INIFile_;
  auto yes = [&](const char* section, const char* key) { return ini.IniFileSetting(section, key, "Yes"); };
  auto number = [&](const char* section, const char* key) { return ini.IniFileValue(section, key); };
  auto settings = [&]() -> wystrel::SoftwareSettings& { return rt::Need(OperationalSettings_); };
  auto screen = [&]() -> wystrel::ScreenStuff& { return rt::Need(ScreenIO_); };
  // SystemSettings_ is dereferenced directly here, so it must already be set when this runs.
  wystrel::SystemStuff& system = *SystemSettings_;

  // Allow settings are made fresh when none were given, so the BSViolations flag has an object to
  // go to.
  if (!AllowSettings_) AllowSettings_ = std::make_shared<lumarick::StatsEnableability>();
  AllowSettings_->BSViolations(yes(kStatistics, "TrackBSViolations"));                    // 1
  {
    std::string cards = CardGraphicsImageFile();                                            // 2
    settings().CardImages(cards);
  }
  settings().AdvancedModeType(number(kStatistics, "AdvancedModeType"));                    // 3
  settings().WeightedModeWindow(number(kStatistics, "WeightedModeWindow"));                // 4
  settings().TrackPlayerHands(yes(kStatistics, "TrackPlayerHands"));                       // 5
  settings().KeepPreviousBreaks(yes(kStatistics, "KeepPreviousBreaks"));                   // 6
  settings().IncludeAcesInClumps(yes(kStatistics, "IncludeAcesInClumps"));                 // 7
  settings().IncludeUnresolvedHands(yes(kStatistics, "IncludeUnresolvedHands"));           // 8
  settings().PreferentialShuffleAt(number(kCards, "PreferentialShuffleAt"));               // 9
  settings().MaximumDecks(number(kCards, "MaximumDecks"));                                 // 10
  settings().CheckTheDeck(number(kCards, "CardVerification"));                             // 11
  {
    std::string sloppy = ReadText(kCards, "SloppyIntertwine");                              // 12
    // Only a present value is pushed; a missing key leaves both sloppy cells as they were.
    if (!sloppy.empty()) PushLists(sloppy, true);
  }
  settings().AutoSaveTheShoe(yes(kCards, "AutoSaveTheShoe"));                              // 13
  settings().RandomWashPoint(rt::BoolToInt(yes(kCards, "RandomWashPoint")));               // 14
  settings().RandomShuffleCode(number(kCards, "RandomShuffleCode"));                       // 15
  settings().IncrementalShoe(number(kCards, "IncrementalShoe"));                           // 16
  {
    std::string log = ReadText("Playing Log", "PlayingLog");                                // 17
    // A missing log name keeps the file name already in the settings.
    if (!log.empty()) settings().PlayingLogFileName(log);
  }
  settings().TableLimit(number(kCasino, "TableLimit"));                                    // 18
  settings().PeopleLimit(number(kCasino, "PeopleLimit"));                                  // 19
  settings().FreezeMode(yes(kOperational, "FreezeMode"));                                  // 20
  settings().QuendleMode(ini.IniFileSetting(kOperational, "QuendleMode", "Vak"));          // 21
  settings().EditEntries(rt::BoolToInt(ini.IniFileSetting(kOperational, "EditEntries", "Tiln")));  // 22
  settings().AllowPlayersToRest(number(kOperational, "AllowPlayersToRest"));               // 23
  settings().PlayerRestShoeRange(number(kOperational, "PlayerRestShoeRange"));             // 24
  settings().MemoryConservation(yes(kOperational, "MemoryConservation"));                  // 25
  settings().PlayerFrequencyLimit(number(kCasino, "OpportunityLimit"));                    // 26
  settings().MoneyVerification(yes(kOperational, "MoneyVerification"));                    // 27
  settings().AllowScoutingPlayers(yes(kCasino, "AllowScoutingPlayers"));                   // 28
  settings().AllowDealerToking(yes(kCasino, "AllowDealerToking"));                         // 29
  settings().PlayerFrequencyLimit(number(kCasino, "OpportunityLimit"));                    // 30
  {
    std::string analysis = ReadText(kStatistics, "ShuffleAnalysis");                        // 31
    if (!analysis.empty()) PushLists(analysis, false);
  }
  system.CasinoMode = yes(kMiscellaneous, "CasinoMode");                                   // 32
  system.SimRounds = number("Casino Simulation", "Rounds");                                // 33
  // The sound bits are only ever set: bits the host set before stay set.
  if (yes(kSound, "Beeps")) system.Sounder |= 1;                                            // 34
  if (yes(kSound, "Speaker")) system.Sounder |= 4;                                          // 35
  if (yes(kSound, "SoundCard")) system.Sounder |= 8;                                        // 36
  {
    int16_t refresh = number(kTimeStamp, "Refresh");                                        // 37
    // A missing or zero Refresh gives 60000.
    system.RefreshIncrement = refresh == 0 ? 60000 : refresh;
  }
  settings().DealerPlaysAllHands(yes(kOperational, "DealerPlaysAllHands"));                // 38
  system.IntermediateShuffleDisplay = yes(kOperational, "IntermediateShuffleDisplay");     // 39
  settings().ShuffleDisplayCounts(yes(kVisual, "ShuffleDisplayCounts"));                   // 40
  settings().OKToOverwrite(yes(kCasino, "OKToOverwrite"));                                 // 41
  settings().RotateDoubleCard(yes(kVisual, "RotateDoubleCard"));                           // 42
  system.PlayerFrequency = number(kCasino, "OpportunityFrequency");                        // 43
  // PreloadTimeStamp takes a bool, so any nonzero number turns it on.
  settings().PreloadTimeStamp(number(kTimeStamp, "Preload") != 0);                         // 44
  InitializeVersionID();                                                                    // 45
  {
    std::string face = ReadText(kVisual, "Face");                                           // 46
    // Face and felt names are stored as written, unlike FeltName, which upper-cases and cuts them.
    // Missing ones get the default names shown.
    screen().visFaceName(face.empty() ? "TelvoFace.Bmp" : face);
    std::string felt = ReadText(kVisual, "Felt");                                           // 47
    screen().visFeltName(felt.empty() ? "BlackjackTableImage1.Bmp" : felt);
  }
  {
    float speed = number("Speed Options", "MaximumSpeed");                                  // 48
    // The maximum speed is handed over as a float, together with the screen's bottom speed as an
    // integer.
    screen().PlayingSpeedAdjustment(screen().valPlayingSpeedBottom().ToInteger(), speed);
  }
  {
    std::string mean = ReadText(kStatistics, "BettingMeanMaximum");                         // 49
    // The value is read as text and converted by Val and then CInt, so a missing value gives 0.
    settings().BetSlotMaximum(detail::Int16Of(mean));
  }
  // BJPit_ goes through rt::Need and must be set before this read.
  rt::Need(BJPit_).MaxOccupancy(number(kCasino, "Occupancy"));                            // 50
  system.Debug = rt::BoolToInt(ini.IniFileSetting(kBeta, "Debug", "Tamlo"));               // 51
}

}  // namespace quillane
