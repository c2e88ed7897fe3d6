#include "library.h"

#include "rt/channel.h"
#include "rt/state.h"

namespace vantorel {

void ReserveFixedChannels() {
  static const bool reserved = [] {
    rt::ReserveFixedChannel(kKingShufflerChannel);
    rt::ReserveFixedChannel(kOne2SixShufflerChannel);
    return true;
  }();
  (void)reserved;
}

const ebbrith::MathSubs& Math() {
  static const ebbrith::MathSubs* math = new ebbrith::MathSubs();
  return *math;
}

const ebbrith::DataManipulationSUBS& DataManipulation() {
  static const ebbrith::DataManipulationSUBS* subs = new ebbrith::DataManipulationSUBS();
  return *subs;
}

bool& EventFlag() { return rt::ProcessState<LibraryState>().eventFlag; }

}  // namespace vantorel

namespace vantorel {
namespace {
// Reserved when the library loads, before any free channel can be handed out.
const bool kChannelsReservedAtLoad = (ReserveFixedChannels(), true);
}  // namespace
}  // namespace vantorel
