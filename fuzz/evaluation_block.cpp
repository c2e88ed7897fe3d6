// The evaluation count method's settings block read from a host's channel: any bytes are
// read or refused with a numbered error that leaves the settings as they were; a block
// read is written back byte for byte and its buffers take cards.
#include <cstdlib>
#include <vector>

#include "pellarow/KemryDovan.h"
#include "rt/channel.h"
#include "strategy_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  strategy_fuzz::Folder();
  strategy_fuzz::Write("Env.Dat", std::string_view(reinterpret_cast<const char*>(data), size));
  pellarow::KemryDovanObject k;  // reads the INI values into the shared settings
  k.LoadYourCountData();
  pellarow::KemryDovanShared& shared = pellarow::TheKemryDovanShared();
  shared.Settings.WhichTable = 77;
  const std::vector<uint8_t> before = rt::Encode(shared.Settings);  // bytes: a counter may be NaN
  bool refused;
  {
    rt::ScopedChannel ch((strategy_fuzz::Folder() / "Env.Dat").string(), rt::OpenMode::Binary);
    refused = strategy_fuzz::Refused([&] { k.LoadYourStrategyData(ch); });
  }
  if (refused) {
    if (rt::Encode(shared.Settings) != before) std::abort();
    return 0;
  }
  std::vector<uint8_t> expected(data, data + pellarow::KemryDovanSettings::kLength);
  if (expected[4] != 0 || expected[5] != 0) expected[4] = expected[5] = 0xFF;  // a truth value is -1
  if (rt::Encode(shared.Settings) != expected) std::abort();
  // The buffers the block sized take a few cards without reading past them.
  strategy_fuzz::Refused([&] {
    k.StraddleType(pellarow::StraddleBufferPossibilities::StraddleBoth);
    k.ResetPlayingBuffer();
    for (int16_t card = 0; card <= 13; ++card) {
      if (card == 7) k.TellMeABoutHoleCard();
      strategy_fuzz::Refused([&] { k.AddToBuffers(card); });
    }
    strategy_fuzz::Refused([&] { k.getStraddleCount(); });
    strategy_fuzz::Refused([&] { k.ESummBettingBuffer(); });
    strategy_fuzz::Refused([&] { k.DealerHandUnknown(); });
    strategy_fuzz::Refused([&] { k.BumpTheStraddleBufferDepth(); });
    strategy_fuzz::Refused([&] { k.DecrementThePlayingBufferDepth(); });
    strategy_fuzz::Refused([&] { k.AddToPlayingBuffer(1); });
  });
  return 0;
}
