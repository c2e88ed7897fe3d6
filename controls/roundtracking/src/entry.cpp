#include "entry.h"

#include <functional>

#include "harrowel/TextConstants.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/format.h"
#include "rt/variant.h"
#include "zorvanth/EncryptionRoutines.h"

namespace zorvanth::detail {

namespace {

constexpr size_t kNone = std::string::npos;

// Runs one step of the parse; a failure for want of an argument or an object skips it.
void Step(const std::function<void()>& step) {
  try {
    step();
  } catch (const rt::RuntimeError& e) {
    if (e.Number() != rt::err::InvalidCall && e.Number() != rt::err::ObjectNotSet) throw;
  }
}

// The fields after the second comma, each ended by the next blank.
class Fields {
 public:
  Fields(const std::string& buffer, size_t from) : buffer_(buffer), at_(from) {}
  // Whether a blank still follows the current position.
  bool BlankFollows() const { return at_ < buffer_.size() && buffer_.find(' ', at_) != kNone; }
  // The next field; one with no blank after it cannot be cut (5), and the position then
  // stays at the end of the buffer.
  std::string Next() {
    const size_t blank = at_ < buffer_.size() ? buffer_.find(' ', at_) : kNone;
    if (blank == kNone) {
      at_ = buffer_.size();
      rt::Raise(rt::err::InvalidCall);
    }
    std::string field = buffer_.substr(at_, blank - at_);
    at_ = blank + 1;
    return field;
  }

 private:
  const std::string& buffer_;
  size_t at_;
};

bool TruthValue(const std::string& text) { return rt::Variant(text).ToBoolean(); }
int16_t WholeNumber(const std::string& text) { return rt::Variant(text).ToInteger(); }

}  // namespace

void StoreEntry(std::string& buffer, std::string_view entry) {
  buffer.assign(entry.substr(0, kEntryBufferLength));
  buffer.resize(kEntryBufferLength, ' ');
}

void ParseCountStrategyEntry(const std::string& buffer, CountStrategyEntry& record, const AddRowFunction& addRow) {
  const std::string notPresent = harrowel::TextConstants().cstNotPresent();
  const size_t comma1 = buffer.find(',');
  Step([&] {
    if (comma1 == kNone) rt::Raise(rt::err::InvalidCall);
    record.FileName = buffer.substr(0, comma1);
  });
  const size_t comma2 = comma1 == kNone ? kNone : buffer.find(',', comma1 + 1);
  if (comma2 == kNone) {
    record.Description = notPresent;
    addRow(notPresent, false);
    return;
  }
  record.Description = buffer.substr(comma1 + 1, comma2 - comma1 - 1);

  Fields fields(buffer, comma2 + 1);
  Step([&] { record.TextConverted = TruthValue(fields.Next()); });
  if (record.TextConverted) {
    Step([&] { record.FileName = EncryptionRoutines::DecryptAndTrimThisText(record.FileName); });
    Step([&] { record.Description = EncryptionRoutines::DecryptThisText(record.Description); });
  }
  Step([&] { record.StrategyIsPresent = TruthValue(fields.Next()); });
  if (!record.StrategyIsPresent) {
    record.Description = notPresent;
    addRow(notPresent, false);
    return;
  }
  addRow(record.Description, true);
  for (int16_t* target : {&record.theInitialCountValue, &record.theTrueCountIsComputed, &record.LowCardIndicator,
                          &record.HighCardIndicator})
    Step([&] { *target = WholeNumber(fields.Next()); });
  for (int16_t card = 1; card <= 13; ++card) {
    if (!fields.BlankFollows()) break;
    record.Level1(card) = rt::CInt(rt::Val(fields.Next()));
  }
}

}  // namespace zorvanth::detail
