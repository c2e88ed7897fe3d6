// The .SHO reader on arbitrary bytes: it takes a whole shoe file or raises a numbered
// error and keeps what it held, and never reads out of bounds. A file it took is written
// back and read again to the same cards.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "rt/channel.h"
#include "rt/error.h"
#include "rt/testing/scratch.h"
#include "ulvarine/aShoeOfCards.h"

namespace {

std::vector<int16_t> Raws(const ulvarine::aBunchOfCards& b) {
  std::vector<int16_t> out;
  for (const auto& c : b.NewEnum()) out.push_back(c->RawValue());
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream out(rt::testing::ProcessStartFolder("fuzz-shoe").Path() / "input.SHO", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  ulvarine::aShoeOfCards shoe;
  try {
    auto cards = shoe.InputTheShoe("input.SHO");
    auto discards = shoe.RetrieveTheDiscards();
    if (rt::IsOpen(7)) std::abort();
    shoe.OutputTheShoe("output.SHO");
    ulvarine::aShoeOfCards again;
    if (Raws(*again.InputTheShoe("output.SHO")) != Raws(*cards)) std::abort();
    if (Raws(*again.RetrieveTheDiscards()) != Raws(*discards)) std::abort();
  } catch (const rt::RuntimeError&) {
    // A numbered error is a clean refusal; the channel is free again.
    if (rt::IsOpen(7)) std::abort();
  }
  return 0;
}
