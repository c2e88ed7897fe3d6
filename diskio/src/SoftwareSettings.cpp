/*
 * Holds the operating settings in one OpSettings record and moves it to and from Settings.Bjf in
 * the current folder through the library's fixed settings channel. Setters range-check indexes
 * before storing. LoadFromSettingsFile decodes the whole file into a separate record and adopts it
 * only when the file is exactly one record, then reports the outcome in a message box.
 * SaveToSettingsFile encodes the current record and writes it through a safe-save channel.
 */
#include "wystrel/SoftwareSettings.h"

#include <vector>

#include "Library.h"
#include "ebbrith/MathSubs.h"
#include "rt/arith.h"
#include "rt/channel.h"
#include "rt/error.h"
#include "rt/safesave.h"
#include "tillavent/OrvaneErrorMessages.h"
#include "wystrel/Enumerations.h"

namespace wystrel {

namespace {

constexpr const char* kSettingsFile = "Settings.Bjf";

// The library's one MathSubs.
const ebbrith::MathSubs& Math() {
  // Made on the first call and shared by every SoftwareSettings object after that.
  static const ebbrith::MathSubs math;
  return math;
}

int16_t SettingsChannel() { return ChannelOf(DiskFileChannelNumbers::SettingsFile); }

// The longest record a file can hold: six texts of the longest length a 2-byte length
// can give. A file longer than that cannot be a record and is not read at all.
constexpr int64_t kLongestRecord = static_cast<int64_t>(kOpSettingsFixedBytes) + 6 * 0xFFFF;

}  // namespace

SoftwareSettings::SoftwareSettings() {
  detail::StartLibrary();
  current_.MidCardsAre = "Mid";
  // The log name starts as '=' bytes across its whole fixed length.
  current_.PlayingLogFileName.fill('=');
}

void SoftwareSettings::AdvancedModeType(int16_t v) {
  current_.AdvancedModeType = Math().GreaterOfTheTwo(v, int16_t{1});
}

void SoftwareSettings::WeightedModeWindow(int16_t v) {
  current_.WeightedModeWindow = Math().GreaterOfTheTwo(v, int16_t{5});
}

std::string SoftwareSettings::PlayingLogFileName() const {
  // Returns the whole fixed-length array, trailing bytes included, not only the part last set.
  return std::string(current_.PlayingLogFileName.begin(), current_.PlayingLogFileName.end());
}

void SoftwareSettings::PlayingLogFileName(const std::string& v) {
  // Longer text is rejected. Shorter text overwrites only its own bytes and leaves the rest:
  // writing ab over ==== gives ab==.
  if (v.size() > current_.PlayingLogFileName.size()) rt::Raise(rt::err::SubscriptOutOfRange);
  for (size_t i = 0; i < v.size(); ++i) current_.PlayingLogFileName[i] = static_cast<uint8_t>(v[i]);
}

rt::Variant SoftwareSettings::SloppyIntertwine(int16_t WhichOne) const {
  if (WhichOne < 1 || WhichOne > 2) rt::Raise(rt::err::SubscriptOutOfRange);
  // Callers count from 1, so slot 1 is element 0.
  return rt::Variant(current_.SloppyIntertwine[WhichOne - 1]);
}

void SoftwareSettings::SloppyIntertwine(int16_t WhichOne, const rt::Variant& v) {
  if (WhichOne < 1 || WhichOne > 2) rt::Raise(rt::err::SubscriptOutOfRange);
  current_.SloppyIntertwine[WhichOne - 1] = v.ToInteger();
}

int32_t SoftwareSettings::StatisticsCardType(int16_t forWhichCard) const {
  if (forWhichCard < 1 || forWhichCard > 10) rt::Raise(rt::err::SubscriptOutOfRange);
  return current_.StatisticsCardType[forWhichCard - 1];
}

void SoftwareSettings::StatisticsCardType(int16_t forWhichCard, int32_t v) {
  if (forWhichCard < 1 || forWhichCard > 10) rt::Raise(rt::err::SubscriptOutOfRange);
  current_.StatisticsCardType[forWhichCard - 1] = rt::CheckInt16(v);
}

bool SoftwareSettings::ToggleBreakAheadsWithHwr() {
  current_.BreakAheadsWithHwr = !current_.BreakAheadsWithHwr;
  return current_.BreakAheadsWithHwr;
}

bool SoftwareSettings::TogglePlayButtonPrompts() {
  // Bitwise NOT turns 0 into -1 and -1 into 0. A stored 1 would become -2, which still reports
  // true.
  current_.PromptPlayButtons = static_cast<int16_t>(~current_.PromptPlayButtons);
  return current_.PromptPlayButtons != 0;
}

void SoftwareSettings::LoadFromSettingsFile() {
  tillavent::OrvaneErrorMessages boxes;
  if (!detail::LibraryFileIo().FileExists(kSettingsFile)) {
    boxes.DisplayOKMessage("Settings File does Not Exist!");
    return;
  }
  std::string outcome;
  {
    // The scoped channel closes the settings channel when this block ends, before the outcome box
    // is shown.
    rt::ScopedChannel open(kSettingsFile, SettingsChannel(), rt::OpenMode::Binary, rt::OpenAccess::Read);
    const int64_t length = rt::Lof(SettingsChannel());
    // A file shorter than the fixed fields is reported as an older version. One longer than
    // kLongestRecord is rejected without being read.
    if (length < static_cast<int64_t>(kOpSettingsFixedBytes)) {
      outcome = "Settings File - Incorrect Version!";
    } else if (length > kLongestRecord) {
      outcome = "Settings File - Invalid!";
    } else {
      std::vector<uint8_t> bytes(static_cast<size_t>(length));
      rt::GetExact(SettingsChannel(), bytes, 1);
      // The file is read into a record of its own, which replaces the current one only
      // when the file is exactly one record: its length is the version test, measured
      // against the text lengths the file itself declares.
      try {
        OpSettings read;
        const size_t used = rt::DecodeInto(bytes, read);
        // Leftover bytes mean the file is not exactly one record, so the current settings stay
        // unchanged.
        if (used == bytes.size()) {
          current_ = std::move(read);
          outcome = "Settings File - Loaded!";
        } else {
          outcome = "Settings File - Invalid!";
        }
      } catch (const rt::RuntimeError& e) {
        // Running out of bytes in mid-decode means a shorter, older layout. Any other error is
        // passed on to the caller.
        if (e.Number() != rt::err::InputPastEndOfFile) throw;
        outcome = "Settings File - Incorrect Version!";
      }
    }
  }
  boxes.DisplayOKMessage(outcome);
}

void SoftwareSettings::SaveToSettingsFile() {
  // Encoding happens before the file is touched, so an encoding failure leaves the existing
  // settings file as it was.
  const std::vector<uint8_t> bytes = rt::Encode(current_);
  {
    rt::SafeSaveChannel save(kSettingsFile, SettingsChannel());
    rt::Put(SettingsChannel(), bytes, 1);
    // Only Commit makes the new file replace the old one. An exception from Put leaves the old
    // settings file in place.
    save.Commit();
  }
  tillavent::OrvaneErrorMessages().DisplayOKMessage("Settings File - Saved!");
}

}  // namespace wystrel
