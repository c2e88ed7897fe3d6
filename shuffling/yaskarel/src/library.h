#pragma once
// What the riffle library keeps process-wide: its random source, its one PickManipulation
// (whose drop-table cursor every riffle of the library moves on) and its helpers.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "ebbrith/MathSubs.h"
#include "rt/random.h"
#include "sandrevel/PickManipulation.h"
#include "tillavent/OrvaneErrorHandler.h"
#include "ulvarine/aBunchOfCards.h"

namespace yaskarel::detail {

// The library's random source (a test may replace it through rt::LibraryRandom("yaskarel")).
// The slot is looked up once; what it holds is asked for on every use.
inline rt::RandomNumberSource& Random() {
  static rt::RandomSlot& slot = rt::LibraryRandom("yaskarel");
  return slot.Get();
}

// The library's module state; the process reset gives a freshly loaded library.
struct LibraryState {
  std::unique_ptr<sandrevel::PickManipulation> picks;
  std::deque<int16_t> scriptedDrops;
};
LibraryState& State();

// The library's one PickManipulation, made on first use; the process reset drops it, so
// the next use starts its tables from the first entry.
sandrevel::PickManipulation& Picks();

// The next drop size of a riffle: the half-deck table's, or first the ones a test scripted.
int16_t NextHalfDeckDrop();
// For tests: drop sizes handed out before the table's (for a drop sequence the table
// does not hold). The process reset drops what is left.
void ScriptHalfDeckDrops(std::vector<int16_t> drops);

// The library's helpers hold no state: one each, made on first use.
inline const ebbrith::MathSubs& Math() {
  static const ebbrith::MathSubs math;
  return math;
}
inline const ulvarine::aBOCSupport_Goodies& Goodies() {
  static const ulvarine::aBOCSupport_Goodies goodies;
  return goodies;
}
inline const tillavent::OrvaneErrorHandler& Errors() {
  static const tillavent::OrvaneErrorHandler errors;
  return errors;
}

}  // namespace yaskarel::detail
