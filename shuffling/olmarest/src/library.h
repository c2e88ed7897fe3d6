#pragma once
// What the shuffling library keeps process-wide: its random source and its helpers.
#include "ebbrith/MathSubs.h"
#include "rt/random.h"
#include "tillavent/OrvaneErrorHandler.h"

namespace olmarest::detail {

// The library's random source (a test may replace it through rt::LibraryRandom("olmarest")).
// The slot is looked up once; what it holds is asked for on every use.
inline rt::RandomNumberSource& Random() {
  static rt::RandomSlot& slot = rt::LibraryRandom("olmarest");
  return slot.Get();
}

// The library's helpers hold no state: one each, made on first use.
inline const ebbrith::MathSubs& Math() {
  static const ebbrith::MathSubs math;
  return math;
}
inline const tillavent::OrvaneErrorHandler& Errors() {
  static const tillavent::OrvaneErrorHandler errors;
  return errors;
}

}  // namespace olmarest::detail
