// A count-strategy entry of any text as the count-graph list parses it, in its
// 128-character buffer. Every text gives a row, a skipped field or a numbered error; the
// parser stays inside the buffer (the sanitizers watch the reads).
#include <cstdlib>
#include <string>

#include "entry.h"
#include "rt/error.h"
#include "settings_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zorvanth::detail;
  StartFolderWithScrambleKey("fuzz-count-strategy-entry");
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
