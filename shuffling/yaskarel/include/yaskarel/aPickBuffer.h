#pragma once
// The riffle library's pick buffer: the shuffling library's buffer, with its pick size as
// PickSize and its draws from this library's random source.
#include "olmarest/aPickBuffer.h"
#include "yaskarel/Vocabulary.h"

namespace yaskarel {

class aPickBuffer final : public olmarest::PickBuffer {
 public:
  aPickBuffer();
  AvailablePickSizes PickSize() const { return CurrentPickSize(); }
  void PickSize(AvailablePickSizes v) { ChangePickSize(v); }
};

}  // namespace yaskarel
