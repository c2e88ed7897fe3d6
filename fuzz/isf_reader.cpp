// The incremental shoe file reader on arbitrary bytes: every record reads whole, stops at
// the end of the file, or is refused with a numbered error; nothing reads out of bounds. A
// last slot that the end of the file cuts short is refused with 62 and changes nothing, and
// a write then fills it: the file ends on a whole slot.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "rt/array.h"
#include "rt/error.h"
#include "rt/testing/scratch.h"
#include "ulvarine/IncrementalShoeObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto folder = rt::testing::ProcessStartFolder("fuzz-isf").MakeFolder("DeckShoe");
  const auto path = folder / "ShoeFiles.Isf";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  constexpr size_t kSlot = ulvarine::kShoeDataBlockLength;
  try {
    ulvarine::IncrementalShoeObject isf;
    rt::Array<int16_t> shoe({{0, 0}, {0, 416}});
    rt::Array<int16_t> discards({{0, 0}, {0, 416}});
    // Every read but a refused cut slot moves on by one slot, so the records of the file
    // bound the loop.
    const size_t slots = size / kSlot + 2;
    for (size_t i = 0; i < slots; ++i) {
      const bool cut = i * kSlot < size && size < (i + 1) * kSlot;
      const auto shoeBefore = shoe.Data(), discardsBefore = discards.Data();
      int32_t error = 0;
      try {
        if (!isf.InputIncrementalShoe(shoe, discards)) {
          if (i * kSlot < size) std::abort();  // a slot the file holds read as missing
          break;
        }
      } catch (const rt::RuntimeError& e) {
        error = e.Number();
      }
      if ((error == rt::err::InputPastEndOfFile) != cut) std::abort();
      if (cut) {
        if (shoe.Data() != shoeBefore || discards.Data() != discardsBefore) std::abort();
        break;
      }
      // Any other refused record: the next read moves past it.
      if (i + 1 == slots) std::abort();  // a read past the last slot claimed a record
    }
    // A record read from the file is what the next write starts from; a cut slot is
    // written over whole.
    bool written = false;
    try {
      isf.OutputThisShoeArray(shoe);
      written = true;
    } catch (const rt::RuntimeError&) {
    }
    if (written) {
      rt::Flush(static_cast<int16_t>(ulvarine::IncrementalShoeData::isfFileNumber));
      const auto now = std::filesystem::file_size(path);
      if (now % kSlot != 0 || now < size) std::abort();
    }
  } catch (const rt::RuntimeError&) {
    // A numbered error is a clean refusal.
  }
  return 0;
}
