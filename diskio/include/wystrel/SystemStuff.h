#pragma once
// The host's system settings record. The host owns one and hands it by reference to the
// INI readers, which write their fields into it; a new record reads zero and false
// throughout.
#include <cstdint>

namespace wystrel {

struct SystemStuff {
  bool CasinoMode = false;
  int16_t Debug = 0;  // -1 true, 0 false
  int16_t FBaseOp = 0;
  bool IntermediateShuffleDisplay = false;
  int16_t PlayerFrequency = 0;
  int32_t RefreshIncrement = 0;
  bool SequentialBetting = false;
  int16_t SimRounds = 0;
  bool SlideDisplayCards = false;
  int16_t Sounder = 0;  // bit set: 1 beeps, 4 speaker, 8 sound card
  bool UnlimitedBankRoll = false;
  int16_t Unused2 = 0;

  bool operator==(const SystemStuff&) const = default;
};

}  // namespace wystrel
