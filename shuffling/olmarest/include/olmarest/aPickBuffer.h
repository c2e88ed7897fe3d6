#pragma once
// The pick buffer: the sizes of the successive finger drops of a hand riffle. It keeps a
// cyclic buffer of drop sizes taken from a fixed table chosen by the pick size, hands them
// out one at a time or in left and right pairs (loosened, when asked, by a random factor
// whose bounds come from the operational settings), rotates, starts over, and recommends
// a pick size near a given depth.
#include <cstdint>
#include <memory>

#include "harrowel/IntegerData.h"
#include "olmarest/Vocabulary.h"
#include "rt/collection.h"
#include "rt/event.h"
#include "rt/random.h"
#include "wystrel/SoftwareSettings.h"

namespace olmarest {

namespace detail {
struct DropTable;
}

// The buffer itself, shared by both shuffling libraries: each offers it under its own name
// and spelling of the pick-size property, drawing from its own library's random source.
class PickBuffer {
 public:
  // The random source of the library that offers the buffer.
  using RandomSource = rt::RandomNumberSource& (*)();

  // The next drop size. With no pick size: raises PickSizeNotSpecified and returns 0.
  int16_t DropThisNumberOfCards();
  // Keeps the settings object, replacing an earlier one.
  void HereAreTheOPSettings(const std::shared_ptr<wystrel::SoftwareSettings>& OpSettings) { settings_ = OpSettings; }
  // The pick size as a fraction of a deck (0.25 for quarter-deck picks). The let takes the
  // fraction rounded to hundredths; anything but 25, 33, 50, 75 or 100 of them is ignored.
  float NumericPicksize() const { return static_cast<float>(static_cast<int32_t>(pickSize_)) / 100.0f; }
  void NumericPicksize(float v);
  // A drop size from 1 to PickSize read near position PickDepth of the drop table. A table
  // position drawn outside the table raises 9; when no position within two of PickDepth
  // holds a value that one step brings into 1..PickSize, 5 is raised before any draw.
  int16_t PickRecommendation(int16_t PickSize, int16_t PickDepth);
  // Two drops, the left and the right, each loosened when SloppyIntertwineIndicator is set;
  // a third entry is passed over.
  void PickYourNose(int16_t& LeftSidePick, int16_t& RightSidePick);
  // Left: the first entry to the end; right: the last entry to the front; any other value
  // does nothing. The cursor keeps its number.
  void RotateCollection(PickBufferRotation RotateDirection);
  void RotateYourSelfRandomly();
  bool SloppyIntertwineIndicator() const { return sloppy_; }
  void SloppyIntertwineIndicator(bool v) { sloppy_ = v; }
  // The next drop is the first entry's.
  void StartOver() { cursor_.Zero(); }

  rt::Event<> PickSizeNotSpecified;

 protected:
  // Builds the quarter-deck buffer, then reads the default table for recommendations.
  explicit PickBuffer(RandomSource random);

  AvailablePickSizes CurrentPickSize() const { return pickSize_; }
  // 25, 33, 50, 75 and 100 become the pick size and append the size's entries to the
  // buffer (which is never emptied); any other value is ignored.
  void ChangePickSize(AvailablePickSizes v);

 private:
  void Build();
  void AdvanceCursor();
  int16_t Loosened(int16_t drop);

  RandomSource random_;
  bool sloppy_ = false;
  std::shared_ptr<wystrel::SoftwareSettings> settings_;
  const detail::DropTable* dropTable_ = nullptr;
  PickBufferEntry current_;
  AvailablePickSizes pickSize_ = AvailablePickSizes::QuarterDeckPicks;
  rt::Collection<PickBufferEntry> buffer_;
  harrowel::IntegerData cursor_;
};

// The shuffling library's pick buffer, with its pick size as Picksize.
class aPickBuffer final : public PickBuffer {
 public:
  aPickBuffer();
  AvailablePickSizes Picksize() const { return CurrentPickSize(); }
  void Picksize(AvailablePickSizes v) { ChangePickSize(v); }
};

}  // namespace olmarest
