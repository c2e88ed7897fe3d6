/*
 * Reads the shuffles INI file: the current folder's Shuffles.Ini, or, for the pre-wash tables, the
 * name the library's file system gives when it names one. ReadYourData builds a new settings
 * object on each call and keeps it in the process-wide slot that ShufflesSettings returns. The
 * pair readers and the sloppy-intertwine read check that each number has a blank behind it and
 * track scan positions in 16-bit fields. A missing blank raises an error in the pair readers and
 * shows the corrupt-file message in the sloppy-intertwine read.
 */
#include "quillane/theShufflesINIFile.h"

#include "DirectRead.h"
#include "PreWash.h"
#include "ValueScan.h"
#include "library.h"
#include "quillane/INIGoodies.h"
#include "rt/error.h"
#include "rt/format.h"
#include "rt/path.h"
#include "rt/profile.h"

namespace quillane {

namespace {

constexpr const char* kCards = "Cards and Shuffling";

std::shared_ptr<wystrel::SoftwareSettings>& SettingsSlot() { return detail::State().shufflesSettings; }

// The path is built from the current folder at each call, so changing folder changes the file
// read.
std::string ShufflesFile() { return rt::CurDir().string() + "/Shuffles.Ini"; }

}  // namespace

const std::shared_ptr<wystrel::SoftwareSettings>& ShufflesSettings() { return SettingsSlot(); }

theShufflesINIFile::theShufflesINIFile() : INIFile_(std::make_unique<GenericINIFile>()) {}

void theShufflesINIFile::LoadPreWashData(rt::Array<int16_t>& PreWashData) {
  if (PreWashLoaded_) return;
  PreWashLoaded_ = true;
  const char* key = nullptr;
  int32_t rows = 0;
  if (!detail::CollisionKey(PreWashData.UBound(1) - PreWashData.LBound(1) + 1, key, rows)) return;
  // The file system never names a shuffles file: the current folder's is read then.
  const std::string& named = rt::Need(INIFileSystem()).ShufflesIni();
  std::string value = detail::ReadWhole(kCards, key, named.empty() ? ShufflesFile() : named);
  INICharsRead() = detail::PositionField(value.size());
  if (value.empty()) return;
  detail::FillCollisionTable(value, PreWashData, rows, true);
}

void theShufflesINIFile::StepThroughPairs(const std::string& key, int16_t pairs) {
  std::string value = detail::ReadShared(kCards, key, ShufflesFile());
  if (value.empty()) return;
  detail::ValueScan scan(value);
  // The numbers are only checked, not stored: each pair needs two numbers, each followed by a
  // blank, or the call raises InvalidCall. With 2 pairs, "1 5 2 7 " passes and leaves
  // ScanPosition_ at 9, while "1 5 2 7" raises at the fourth number.
  for (int32_t pair = 1; pair <= pairs; ++pair) {
    for (int number = 0; number < 2; ++number) {
      // A number needs its blank behind it.
      if (!scan.UpTo(' ')) rt::Raise(rt::err::InvalidCall);
      ScanPosition_ = detail::PositionField(scan.Position());
    }
  }
}

void theShufflesINIFile::ReadInPickBufferData(int16_t thisPickBufferStyle, int16_t allThePickVariations) {
  // The library's return buffer is reset to kBufferSize NULs before the read.
  INIReturnBuffer().assign(GenericINIFile::kBufferSize, '\0');
  StepThroughPairs("PickBuffer" + rt::Str(thisPickBufferStyle), allThePickVariations);
}

void theShufflesINIFile::ReadInZoneData(int16_t forThisNumberOfDecks, int16_t forThisVariation) {
  INIReturnBuffer().assign(GenericINIFile::kBufferSize, '\0');
  StepThroughPairs("ZoneData" + rt::Str(forThisNumberOfDecks) + rt::Str(forThisVariation), forThisNumberOfDecks);
}

void theShufflesINIFile::ReadYourData() {
  auto& settings = SettingsSlot();
  // Each call replaces the slot's settings with a new object, and anyone holding the earlier
  // pointer keeps the earlier values.
  settings = std::make_shared<wystrel::SoftwareSettings>();
  GenericINIFile& ini = *INIFile_;
  settings->PreferentialShuffleAt(ini.IniFileValue(kCards, "PreferentialShuffleAt"));
  settings->MaximumDecks(ini.IniFileValue(kCards, "MaximumDecks"));
  settings->CheckTheDeck(ini.IniFileValue(kCards, "CardVerification"));
  std::string sloppy = detail::ReadShared(kCards, "SloppyIntertwine", ShufflesFile());
  if (!sloppy.empty()) {
    detail::ValueScan scan(sloppy);
    for (int16_t k = 1; k <= 2; ++k) {
      std::optional<std::string_view> number = scan.UpTo(' ');
      // A number with no blank behind it shows the corrupt-file message and restarts the scan,
      // leaving that cell unset. With "4" both passes fail and the message shows twice. With "4 "
      // the first cell gets 4 and the second pass fails.
      if (!number) {
        ini.DisplayCorruptIniFileMessage();
        scan.Restart();
        SeparatorPosition_ = 0;
      } else {
        SeparatorPosition_ = detail::PositionField(scan.Position() - 1);
        settings->SloppyIntertwine(k, rt::Variant(rt::Val(*number)));
      }
      ScanPosition_ = detail::PositionField(scan.Position());
    }
  }
  settings->AutoSaveTheShoe(ini.IniFileSetting(kCards, "AutoSaveTheShoe", "Yes"));
  settings->RandomWashPoint(rt::BoolToInt(ini.IniFileSetting(kCards, "RandomWashPoint", "Yes")));
  settings->RandomShuffleCode(ini.IniFileValue(kCards, "RandomShuffleCode"));
  settings->IncrementalShoe(ini.IniFileValue(kCards, "IncrementalShoe"));
}

std::string theShufflesINIFile::Field(int16_t number, const char* key) {
  DescriptorKey_ = key + rt::Format(number, "00");
  std::string field(GenericINIFile::kBufferSize, '\0');
  // The default is empty, and the size handed over matches the buffer's kBufferSize characters.
  rt::GetPrivateProfileString(kCards, DescriptorKey_, "", field, GenericINIFile::kBufferSize, ShufflesFile());
  return field;
}

std::string theShufflesINIFile::BoxCardDescriptorEntry(int16_t whichOrder) { return Field(whichOrder, "BoxCardOrder"); }

std::string theShufflesINIFile::ShuffleDescripton(const std::string& ShuffleCode) {
  detail::ReadShared("Shuffle Descriptions", ShuffleCode, ShufflesFile());
  // This returns the library's return buffer as it stands after the read, not a value taken from
  // the call.
  return INIReturnBuffer();
}

std::string theShufflesINIFile::WashDescriptionEntry(int16_t whichWash) { return Field(whichWash, "CardWash"); }

int16_t theShufflesINIFile::WashDescriptorEntry(int16_t whichWash) {
  DescriptorKey_ = "CardWash" + rt::Format(whichWash, "00");
  // The value goes into the library's return buffer, and the read's count is returned.
  return detail::ReadProfileString(kCards, DescriptorKey_, INIReturnBuffer(), ShufflesFile());
}

}  // namespace quillane
