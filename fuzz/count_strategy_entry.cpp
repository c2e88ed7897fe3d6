// A count-strategy entry of any text as the count-graph list parses it, in its
// 128-character buffer. Every text gives a row, a skipped field or a numbered error; the
// parser stays inside the buffer (the sanitizers watch the reads).
#include <cstdlib>
#include <string>
#include <vector>

#include "entry.h"
#include "rt/error.h"
#include "rt/testing/scratch.h"
#include "rt/fields.h"
#include "wystrel/OpSettings.h"

namespace {

// A start folder whose settings file gives scrambled names a key of 3.
void Folder() {
  static const bool ready = [] {
    const auto& start = rt::testing::ProcessStartFolder("fuzz-count-strategy-entry");
    wystrel::OpSettings s;
    s.EncryptionKey = 3;
    std::vector<uint8_t> bytes = rt::Encode(s);
    start.WriteFile("Settings.Bjf", std::string(bytes.begin(), bytes.end()));
    return true;
  }();
  (void)ready;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zorvanth::detail;
  Folder();
  std::string buffer;
  StoreEntry(buffer, std::string(reinterpret_cast<const char*>(data), size));
  if (buffer.size() != kEntryBufferLength) std::abort();
  zorvanth::CountStrategyEntry record;
  int rows = 0;
  try {
    ParseCountStrategyEntry(buffer, record, [&rows](const std::string& text, bool present) {
      ++rows;
      if (text.size() > kEntryBufferLength || (!present && text != "Not Present")) std::abort();
    });
    if (rows != 1) std::abort();
  } catch (const rt::RuntimeError& e) {
    if (e.Number() != rt::err::TypeMismatch && e.Number() != rt::err::Overflow) std::abort();
  }
  if (rows > 1) std::abort();
  return 0;
}
