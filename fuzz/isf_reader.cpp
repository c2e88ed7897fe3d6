// The incremental shoe file reader on arbitrary bytes: every record reads whole, stops at
// the end of the file, or is refused with a numbered error; nothing reads out of bounds.
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "rt/array.h"
#include "rt/error.h"
#include "rt/testing/scratch.h"
#include "ulvarine/IncrementalShoeObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    static const auto folder = rt::testing::ProcessStartFolder("fuzz-isf").MakeFolder("DeckShoe");
    std::ofstream out(folder / "ShoeFiles.Isf", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  try {
    ulvarine::IncrementalShoeObject isf;
    rt::Array<int16_t> shoe({{0, 0}, {0, 416}});
    rt::Array<int16_t> discards({{0, 0}, {0, 416}});
    // Every read moves on by one slot, so the records of the file bound the loop.
    const size_t slots = size / ulvarine::kShoeDataBlockLength + 2;
    for (size_t i = 0; i < slots; ++i) {
      try {
        if (!isf.InputIncrementalShoe(shoe, discards)) break;
      } catch (const rt::RuntimeError&) {
        // A refused record; the next read moves past it.
      }
      if (i + 1 == slots) std::abort();  // a read past the last slot claimed a record
    }
    // A record read from the file is what the next write starts from.
    try {
      isf.OutputThisShoeArray(shoe);
    } catch (const rt::RuntimeError&) {
    }
  } catch (const rt::RuntimeError&) {
    // A numbered error is a clean refusal.
  }
  return 0;
}
