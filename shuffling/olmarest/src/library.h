#pragma once
// What the shuffling library keeps process-wide: its random source and its helpers.
#include "ebbrith/MathSubs.h"
#include "rt/random.h"
#include "tillavent/OrvaneErrorHandler.h"

namespace olmarest::detail {

// The library's random source (a test may replace it through rt::LibraryRandom("olmarest")).
inline rt::RandomNumberSource& Random() { return rt::LibraryRandom("olmarest").Get(); }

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
