/*
 * Reads drill settings and practice hands from the drills INI file, named Pemmit.Ini at
 * construction and later taken from the file system that HereIsYourNeededData supplies. Hand
 * entries sit under Hand-numbered keys in one of three sections, and each value is a
 * blank-separated list of numbers that HandNumber picks apart. HereIsYourNeededData stores the
 * settings, makes the given file system the library's own, points the generic file at it and then
 * calls ReadYourData. The reads that go through rt::Need on the file system or the settings depend
 * on that call.
 */
#include "quillane/theDrillsINIFile.h"

#include <array>
#include <string_view>

#include "ValueScan.h"
#include "quillane/INIGoodies.h"
#include "rt/error.h"
#include "rt/format.h"

namespace quillane {

namespace {

constexpr const char* kOptions = "Drill Options";
constexpr const char* kPractice = "Practice Hands";
constexpr const char* kIllustrious = "Illustrious18 Hands";
constexpr const char* kSoft = "Soft-hand Practice";

// The number k (0..3) of a hand's value: three characters from the value's start for the
// first, from one character after the k-th blank for the others. A number whose blank is
// missing reads from nothing, as 0.
int16_t HandNumber(std::string_view value, int k) {
  // Example: in "10 05 07 2" the blanks sit at 2, 5 and 8, so k = 1 reads "05 " as 5 and k = 3
  // reads "2" as 2. Only three characters are taken, so a longer number is cut short.
  size_t start = 0;
  for (int blank = 0; blank < k; ++blank) {
    size_t at = value.find(' ', start);
    if (at == std::string_view::npos) return 0;
    start = at + 1;
  }
  return detail::Int16Of(value.substr(start, 3));
}

}  // namespace

theDrillsINIFile::theDrillsINIFile() : INIFile_(std::make_unique<GenericINIFile>()) {
  INIFile_->IniFileName("Pemmit.Ini");
}

int16_t theDrillsINIFile::HandPracticeItemCount() const { return INIFile_->IniFileDrillValue(kPractice, "MaxHands"); }
int16_t theDrillsINIFile::IllustriousHandtemCount() const {
  return INIFile_->IniFileDrillValue(kIllustrious, "MaxHands");
}
int16_t theDrillsINIFile::SoftHandPracticeItemCount() const { return INIFile_->IniFileDrillValue(kSoft, "MaxHands"); }

bool theDrillsINIFile::ReadHand(const char* section, int16_t hand, std::string& value) const {
  std::string buffer;
  // The key is the hand number in three digits, so hand 7 gives "Hand007". The read goes to the
  // file system's PemmitIni name, not to the generic file object.
  int16_t n = detail::ReadProfileString(section, "Hand" + rt::Format(hand, "000"), buffer,
                                        rt::Need(INIFileSystem()).PemmitIni());
  // Only the first n characters of the buffer belong to the value. When n is zero there is no
  // entry, and the callers then leave their output arguments untouched.
  value = buffer.substr(0, static_cast<size_t>(n));
  return n > 0;
}

void theDrillsINIFile::Cards(const char* section, int16_t hand, int16_t& card1, int16_t& card2, int16_t& upcard) {
  std::string value;
  if (!ReadHand(section, hand, value)) return;
  card1 = HandNumber(value, 0);
  card2 = HandNumber(value, 1);
  upcard = HandNumber(value, 2);
}

void theDrillsINIFile::HandPracticeDecision(int16_t& PracticeHandNumber, int16_t& PlayerCard1, int16_t& PlayerCard2,
                                            int16_t& DealerUPCard, int16_t& PlayDecision) {
  std::string value;
  if (!ReadHand(kPractice, PracticeHandNumber, value)) return;
  PlayerCard1 = HandNumber(value, 0);
  PlayerCard2 = HandNumber(value, 1);
  DealerUPCard = HandNumber(value, 2);
  // The fourth number is the decision; it reads 0 when the value has fewer than three blanks.
  PlayDecision = HandNumber(value, 3);
}

void theDrillsINIFile::HandPracticeItem(int16_t& PracticeHandNumber, int16_t& PlayerCard1, int16_t& PlayerCard2,
                                        int16_t& DealerUPCard) {
  Cards(kPractice, PracticeHandNumber, PlayerCard1, PlayerCard2, DealerUPCard);
}

void theDrillsINIFile::IllustriousHandItem(int16_t& PracticeHandNumber, int16_t& PlayerCard1, int16_t& PlayerCard2,
                                           int16_t& DealerUPCard) {
  Cards(kIllustrious, PracticeHandNumber, PlayerCard1, PlayerCard2, DealerUPCard);
}

void theDrillsINIFile::SoftHandPracticeItem(int16_t& PracticeHandNumber, int16_t& PlayerCard1, int16_t& PlayerCard2,
                                            int16_t& DealerUPCard) {
  Cards(kSoft, PracticeHandNumber, PlayerCard1, PlayerCard2, DealerUPCard);
}

void theDrillsINIFile::HereIsYourNeededData(const std::shared_ptr<wystrel::FileControl>& ReadyMadeFileSystem,
                                            const std::shared_ptr<wystrel::SoftwareSettings>& theOperationalSettings) {
  OperationalSettings_ = theOperationalSettings;
  // The library's file system is process-wide, so this also changes the file that every other INI
  // object reads through INIFileSystem.
  INIFileSystem() = ReadyMadeFileSystem;
  INIFile_->HereIsAFileSystem(ReadyMadeFileSystem);
  INIFile_->theINIFileNameIs(rt::Need(ReadyMadeFileSystem).PemmitIni());
  ReadYourData();
}

void theDrillsINIFile::ReadYourData() {
  GenericINIFile& ini = *INIFile_;
  auto settings = [&]() -> wystrel::SoftwareSettings& { return rt::Need(OperationalSettings_); };
  settings().CardDrillType(ini.IniFileDrillValue(kOptions, "CountDrill"));
  // The count drill must be 21, 22 or 23. Anything else, including 0 for a missing key, is set to
  // 21.
  if (settings().CardDrillType() > 23 || settings().CardDrillType() < 21) settings().CardDrillType(21);
  settings().TypeOfDrill(ini.IniFileDrillValue(kOptions, "WhichDrill"));
  settings().DrillStrategy(ini.IniFileDrillValue(kOptions, "WhichStrategy"));
  settings().DrillDeckCount(ini.IniFileDrillValue(kOptions, "WhichBegin"));
  settings().DrillRandomStart(ini.IniFileDrillSetting(kOptions, "RandomStart", "Yes"));
  settings().DrillAllowShuffle(ini.IniFileDrillSetting(kOptions, "AllowShuffle", "Yes"));
  // IncludeEnabled takes a bool, so the setting's result is compared with 0.
  settings().IncludeEnabled(ini.IniFileDrillSetting(kOptions, "IncludeEnabled", "Yes") != 0);
  settings().DrillCountAssistance(ini.IniFileDrillSetting(kOptions, "CountAssistance", "Yes"));
}

}  // namespace quillane
