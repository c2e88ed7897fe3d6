/*
 * Holds one playing-strategy entry: count values for cards in four columns, true-count and
 * hole-card settings, and the strategy's file name and description. InputThisPlayingStrategyEntry
 * parses the entry text from the strategy INI object into a copy and keeps it only when no field
 * read raises. ComposeEntry and OutPutThisPlayingStrategyEntry write the entry back as one text
 * line, with name and description passed through the host's encryption. The getters read column
 * countingSuit_ of the card values.
 */
#include "pellarow/PlayControlRobot.h"

#include <cstdlib>

#include "pellarow/DLLGoodies.h"
#include "quillane/GenericINIFile.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/format.h"

namespace pellarow {

namespace {

// Cards 0..13 by columns 1..4, laid out row by row: card 2 in column 3 is cell 2*4+2 = 10.
// Anything outside those ranges raises.
size_t ValueIndex(int32_t card, int32_t column) {
  if (card < 0 || card > 13 || column < 1 || column > 4) rt::Raise(rt::err::SubscriptOutOfRange);
  return static_cast<size_t>(card * 4 + (column - 1));
}

// A truth value as the entry writes it: True, False or a number (0 is false).
bool TruthValue(const std::string& text) {
  const std::string t = rt::Trim(text);
  if (rt::EqualsNoCase(t, "True")) return true;
  if (rt::EqualsNoCase(t, "False")) return false;
  // Any other text is read as a number, so "0" is false and "1" true.
  return rt::TextToDouble(t) != 0;
}

int16_t WholeNumber(const std::string& text) { return rt::CInt(rt::TextToDouble(text)); }

// The blank-terminated fields after the description, read one at a time.
class Fields {
 public:
  explicit Fields(std::string rest) : rest_(std::move(rest)) {}
  // A field counts only when a blank ends it, so a last field with no trailing blank is never
  // returned.
  bool HasNext() const { return rest_.find(' ', at_) != std::string::npos; }
  std::string Next() {
    size_t blank = rest_.find(' ', at_);
    // Reading past the last blank raises, which ends the whole parse.
    if (blank == std::string::npos) rt::Raise(rt::err::InvalidCall);
    std::string field = rest_.substr(at_, blank - at_);
    at_ = blank + 1;
    return field;
  }

 private:
  std::string rest_;
  size_t at_ = 0;
};

int16_t MaxPlayingStrategies() { return rt::Need(detail::Lib().HostSettings).MaxPlayingStrategies(); }

}  // namespace

int16_t PlayControlRobot::CardValue(int16_t ThisCard) const { return entry_.CardValue[ValueIndex(ThisCard, countingSuit_)]; }

void PlayControlRobot::CardValue(int16_t ThisCard, int16_t v) { entry_.CardValue[ValueIndex(ThisCard, countingSuit_)] = v; }

void PlayControlRobot::GiveMeTheCountValues(rt::Array<int16_t>& HisCountValue) const {
  for (int32_t column = 1; column <= 4; ++column)
    for (int32_t card = 0; card <= 13; ++card) HisCountValue(column, card) = entry_.CardValue[ValueIndex(card, column)];
}

// The argument is unused. Only column 1, cards 1..13, is checked, and any non-zero value there
// means there is data.
bool PlayControlRobot::YouHaveCountDataToGiveMe(const rt::Array<int16_t>&) const {
  int32_t sum = 0;
  for (int32_t card = 1; card <= 13; ++card) sum += std::abs(int32_t{entry_.CardValue[ValueIndex(card, 1)]});
  return sum > 0;
}

// The divisor is theTrueCountIsComputed times the half decks, raised to 1 when below 1. Running
// count 7 with factor 1 and 3 half decks gives 7 / 3 = 2, and factor 0 gives 7; the division
// truncates toward zero.
int16_t PlayControlRobot::TrueCount(int16_t theRunningCount, int16_t HalfDecksRemaining) const {
  int16_t divisor = rt::Mul16(entry_.theTrueCountIsComputed, HalfDecksRemaining);
  if (divisor < 1) divisor = 1;
  return static_cast<int16_t>(theRunningCount / divisor);
}

// The indicators -999 and 999 force predictions 1 and 3; otherwise the indicators modulo 100 set
// the thresholds. LowCardIndicator 105 makes any prediction of 5 or less return 1, while -103
// gives -3, since C++ % keeps the sign.
int16_t PlayControlRobot::theHolecardPrediction(int16_t PredictionValue) const {
  if (entry_.LowCardIndicator == -999) return 1;
  if (entry_.HighCardIndicator == 999) return 3;
  if (PredictionValue <= entry_.LowCardIndicator % 100) return 1;
  if (PredictionValue >= entry_.HighCardIndicator % 100) return 3;
  return 0;
}

void PlayControlRobot::YouAreGOForLaunch(int16_t YourStrategyID) {
  strategyID_ = YourStrategyID;
  InputThisPlayingStrategyEntry();
}

// Accepts IDs -1..MaxPlayingStrategies, one wider below than the output does. Each of the four
// column passes reads the same item text, and a pass finding empty text, no comma or no second
// comma goes on to the next.
bool PlayControlRobot::InputThisPlayingStrategyEntry() {
  if (strategyID_ < -1 || strategyID_ > MaxPlayingStrategies()) return false;
  detail::Library& lib = detail::Lib();
  // Read into a copy: a bad entry leaves the robot as it was.
  PlayingStrategyTableEntry e = entry_;
  bool valid = aValidCountingStrategy_;
  bool read = false;
  for (int16_t column = 1; column <= 4; ++column) {
    const std::string text = rt::Need(lib.StrategyINI).PlayingStrategyItem(strategyID_);
    if (text.empty()) continue;
    read = true;
    e.ReadInFromIni = true;
    const size_t comma1 = text.find(',');
    if (comma1 == std::string::npos) continue;
    e.FileName = text.substr(0, comma1);
    const size_t comma2 = text.find(',', comma1 + 1);
    if (comma2 == std::string::npos) {
      e.Description = "- Not Present -";
      continue;
    }
    e.Description = text.substr(comma1 + 1, comma2 - comma1 - 1);
    Fields fields(text.substr(comma2 + 1));
    if (!fields.HasNext()) continue;
    // The flag after the second comma says whether name and description are stored encrypted and
    // must be decrypted.
    e.TextConverted = TruthValue(fields.Next());
    if (e.TextConverted) {
      const wystrel::FileIoObject& io = rt::Need(lib.HostFileIoObject);
      e.FileName = rt::Trim(io.DecryptMessage(e.FileName));
      e.Description = io.DecryptMessage(e.Description);
    }
    const std::string name = rt::Trim(e.FileName);
    // A name that would leave the strategy folder names no strategy file.
    e.StrategyIsPresent =
        StrategyNameIsSafe(name) &&
        rt::Need(lib.HostFileIoObject)
            .FileExists(rt::Need(lib.HostFileControl).StrategyDirectoryPath() + "\\" + name + ".STF");
    // These four numbers are required: a missing one raises through Fields::Next before entry_ is
    // touched.
    e.theInitialCountValue = WholeNumber(fields.Next());
    e.theTrueCountIsComputed = WholeNumber(fields.Next());
    e.LowCardIndicator = WholeNumber(fields.Next());
    e.HighCardIndicator = WholeNumber(fields.Next());
    // Up to 13 card values fill this column. Any non-zero value marks the strategy valid, and
    // nothing here sets it back to false.
    for (int16_t card = 1; card <= 13; ++card) {
      if (!fields.HasNext()) break;
      const int16_t v = WholeNumber(fields.Next());
      e.CardValue[ValueIndex(card, column)] = v;
      if (v != 0) valid = true;
    }
  }
  entry_ = e;
  aValidCountingStrategy_ = valid;
  // True when any pass found text, even text with no comma.
  return read;
}

std::string PlayControlRobot::ComposeEntry() const {
  const wystrel::FileIoObject& io = rt::Need(detail::Lib().HostFileIoObject);
  if (!StrategyNameIsSafe(rt::Trim(entry_.FileName))) rt::Raise(rt::err::InvalidCall);
  const std::string name = io.EncryptMessage(entry_.FileName);
  const std::string description = io.EncryptMessage(entry_.Description);
  // A scrambled text holding a comma, a zero character or a line break, or a name starting
  // with a blank (dropped by the profile read), would not read back.
  for (const std::string* s : {&name, &description})
    if (s->find_first_of(std::string(",\0\r\n", 4)) != std::string::npos) rt::Raise(rt::err::InvalidCall);
  if (!name.empty() && (name.front() == ' ' || name.front() == '\t')) rt::Raise(rt::err::InvalidCall);
  // The flag is written as 1, so a later read decrypts the name and description.
  std::string entry = name + "," + description + ",1 ";
  entry += rt::Format(entry_.theInitialCountValue, "0") + " ";
  entry += rt::Format(entry_.theTrueCountIsComputed, "0") + " ";
  entry += rt::Format(entry_.LowCardIndicator, "0") + " ";
  entry += rt::Format(entry_.HighCardIndicator, "0") + " ";
  // Cards 11..13 repeat column 1's value for card 10, so card 12 writes cell ValueIndex(10, 1).
  for (int16_t card = 1; card <= 13; ++card)
    entry += rt::Format(entry_.CardValue[ValueIndex(card <= 10 ? card : 10, 1)], "0") + " ";
  // The read takes 127 characters: a longer entry would come back cut, its last card
  // values or more lost.
  quillane::CheckTheValueReadsBackWhole(entry);
  return entry;
}

// Writes only IDs 1..MaxPlayingStrategies. HasBeenModified clears only after the write returned
// without raising.
bool PlayControlRobot::OutPutThisPlayingStrategyEntry() {
  if (strategyID_ < 1 || strategyID_ > MaxPlayingStrategies()) return false;
  const std::string entry = ComposeEntry();
  rt::Need(detail::Lib().StrategyINI).WriteThePlayingStrategyEntry(strategyID_, entry);
  entry_.HasBeenModified = false;
  return true;
}

}  // namespace pellarow
