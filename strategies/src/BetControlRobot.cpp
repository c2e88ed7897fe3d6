#include "pellarow/BetControlRobot.h"

#include "pellarow/DLLGoodies.h"
#include "quillane/GenericINIFile.h"
#include "rt/error.h"
#include "rt/variant.h"

namespace pellarow {

namespace {
int16_t MaxBettingStrategies() { return rt::Need(detail::Lib().HostSettings).MaxBettingStrategies(); }
const wystrel::FileIoObject& HostFileIo() { return rt::Need(detail::Lib().HostFileIoObject); }
}  // namespace

namespace detail {
std::string ComposeBettingEntry(const std::string& scrambledName, const std::string& scrambledDescription) {
  // The pieces end at "," and the flag at "\"; a zero character ends the profile value,
  // a line break would start another key, a leading blank is dropped by the read, and a
  // value holds 127 characters.
  static const std::string kBreaks(",\\\0\r\n", 5);
  for (const std::string* s : {&scrambledName, &scrambledDescription})
    if (s->find_first_of(kBreaks) != std::string::npos) rt::Raise(rt::err::InvalidCall);
  if (!scrambledName.empty() && (scrambledName.front() == ' ' || scrambledName.front() == '\t'))
    rt::Raise(rt::err::InvalidCall);
  std::string entry = scrambledName + "," + scrambledDescription + ",1\\";
  quillane::CheckTheValueReadsBackWhole(entry);
  return entry;
}
}  // namespace detail

void BetControlRobot::YouAreGOForLaunch(int16_t YourStrategyID) {
  strategyID_ = YourStrategyID;
  InputThisBettingStrategyEntry();
}

bool BetControlRobot::InputThisBettingStrategyEntry() {
  if (strategyID_ < -1 || strategyID_ > MaxBettingStrategies()) return false;
  detail::Library& lib = detail::Lib();
  // Read into a copy: an error leaves the robot as it was.
  BettingStrategyTableEntry e = entry_;
  const std::string text = rt::Need(lib.StrategyINI).BettingStrategyItem(strategyID_);
  [&] {
    if (text.empty()) return;
    const size_t comma1 = text.find(',');
    if (comma1 == std::string::npos) return;
    e.FileName = text.substr(0, comma1);
    const size_t comma2 = text.find(',', comma1 + 1);
    if (comma2 == std::string::npos) return;
    e.Description = text.substr(comma1 + 1, comma2 - comma1 - 1);
    const size_t slash = text.find('\\', comma2 + 1);
    if (slash == std::string::npos) return;
    e.TextConverted = rt::Variant(text.substr(comma2 + 1, slash - comma2 - 1)).ToBoolean();
    const wystrel::FileIoObject& io = HostFileIo();
    if (!e.TextConverted) {
      // A plain entry is stored scrambled from now on (what followed the "\" is dropped).
      e.FileName = io.EncryptMessage(e.FileName);
      e.Description = io.EncryptMessage(e.Description);
      e.TextConverted = true;
      rt::Need(lib.StrategyINI)
          .WriteTheBettingStrategyEntry(strategyID_, detail::ComposeBettingEntry(e.FileName, e.Description));
    }
    e.FileName = io.DecryptMessage(e.FileName);
    e.Description = io.DecryptMessage(e.Description);
    e.StrategyIsPresent = true;
  }();
  e.ReadInFromIni = true;
  entry_ = e;
  return false;
}

bool BetControlRobot::OutPutThisBettingStrategyEntry() {
  if (strategyID_ < 1 || strategyID_ > MaxBettingStrategies()) return false;
  const wystrel::FileIoObject& io = HostFileIo();
  // Always scrambled, so always flagged "1" (a new entry included).
  const std::string entry = detail::ComposeBettingEntry(io.EncryptMessage(entry_.FileName),
                                                        io.EncryptMessage(entry_.Description));
  rt::Need(detail::Lib().StrategyINI).WriteTheBettingStrategyEntry(strategyID_, entry);
  entry_.HasBeenModified = false;
  return true;
}

}  // namespace pellarow
