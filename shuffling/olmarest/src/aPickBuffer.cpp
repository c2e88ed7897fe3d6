/*
 * Tells a riffle how many cards each finger drops. A pick size selects one of five fixed drop
 * tables, and each build appends that table's entries, from position 1 onward, to a 1-based
 * buffer. A cursor walks the buffer and, as the tests show, returns to entry 1 after the last
 * entry. A drop can be loosened by a random factor bounded by the settings, and the buffer can be
 * rotated in place. Recommendations draw candidates near a given depth of the current table. The
 * random source is fetched through random_ on every use, so a source replaced in the library slot
 * takes effect at once.
 */
#include "olmarest/aPickBuffer.h"

#include <iterator>

#include "library.h"
#include "rt/arith.h"
#include "rt/error.h"

namespace olmarest {

// A drop table: its values by position, position 0 first.
struct detail::DropTable {
  // Points into one of the static constexpr arrays below, so a table never owns or frees its
  // values.
  const int16_t* values;
  int16_t last;  // the last position
};

namespace {

using Table = detail::DropTable;

// 52 entries, so its last position is 51; only the constructor points a buffer at it.
constexpr int16_t kDefaultDrops[] = {1, 1, 2, 1, 1, 2, 2, 1, 1, 1, 2, 3, 1, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1,
                                     1, 2, 1, 2, 3, 1, 2, 3, 1, 2, 3, 4, 2, 2, 2, 2, 1, 2, 3, 1, 1, 3, 4, 1, 3, 4};
constexpr int16_t kQuarterDeckDrops[] = {1, 2, 1, 2, 1, 1, 2, 1, 2, 1, 1, 1, 1, 2, 2, 1,
                                         1, 1, 1, 2, 1, 1, 2, 3, 1, 1, 1, 1, 2, 1, 1, 2};
constexpr int16_t kThirdDeckDrops[] = {2, 2, 1, 2, 2, 1, 2, 2, 3, 1, 1, 1, 1, 2, 2, 1,
                                       1, 1, 1, 2, 1, 1, 2, 3, 1, 1, 1, 1, 2, 1, 1, 2};
constexpr int16_t kHalfDeckDrops[] = {2, 1, 2, 3, 1, 2, 1, 2, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2, 1,
                                      1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 2, 2, 1, 1, 3};
constexpr int16_t kThreeQuarterDeckDrops[] = {2, 3, 1, 2, 3, 1, 1, 4, 1, 1, 2, 1, 1, 2, 3, 1,
                                              1, 1, 2, 2, 2, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 1,
                                              1, 2, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 2, 3};
constexpr int16_t kFullDeckDrops[] = {2, 5, 4, 1, 3, 3, 4, 2, 1, 5, 1, 1, 2, 4, 1, 5, 1, 3, 2, 1, 4, 1, 2, 1, 1,
                                      1, 2, 1, 1, 1, 3, 1, 2, 2, 1, 4, 1, 1, 1, 3, 1, 2, 1, 2, 2, 2, 1, 2, 2, 4};

template <size_t N>
constexpr int16_t Last(const int16_t (&)[N]) {
  // A 32-entry array gives 31, the highest index Build and PickRecommendation may read.
  return static_cast<int16_t>(N - 1);
}

const Table kDefaultTable{kDefaultDrops, Last(kDefaultDrops)};

// The table of an accepted pick size; nullptr for any other value.
const Table* TableOf(AvailablePickSizes size) {
  // Built once, on the first call; the returned pointers stay valid for the life of the program.
  static const Table quarter{kQuarterDeckDrops, Last(kQuarterDeckDrops)};
  static const Table third{kThirdDeckDrops, Last(kThirdDeckDrops)};
  static const Table half{kHalfDeckDrops, Last(kHalfDeckDrops)};
  static const Table threeQuarter{kThreeQuarterDeckDrops, Last(kThreeQuarterDeckDrops)};
  static const Table full{kFullDeckDrops, Last(kFullDeckDrops)};
  switch (size) {
    case AvailablePickSizes::QuarterDeckPicks: return &quarter;
    case AvailablePickSizes::ThirdDeckPicks: return &third;
    case AvailablePickSizes::HalfDeckPicks: return &half;
    case AvailablePickSizes::ThreeQuarterDeckPicks: return &threeQuarter;
    case AvailablePickSizes::FullDeckPicks: return &full;
    default: return nullptr;
  }
}

}  // namespace

PickBuffer::PickBuffer(RandomSource random) : random_(random) {
  // Build fills the buffer from the initial pick size's table and points dropTable_ there. The
  // next line then replaces that pointer, so on a new buffer drops come from the built entries
  // while recommendations read the default table.
  Build();
  dropTable_ = &kDefaultTable;
}

void PickBuffer::Build() {
  dropTable_ = TableOf(pickSize_);
  // Position 0 is only read by recommendations; earlier builds stay in front.
  for (int16_t i = 1; i <= dropTable_->last; ++i) buffer_.Add(PickBufferEntry{i, dropTable_->values[i]});
}

void PickBuffer::ChangePickSize(AvailablePickSizes v) {
  // Sizes with no table are ignored, leaving both size and buffer unchanged; NoPickSizeSpecified
  // is one of them. An accepted size rebuilds even when it is unchanged, appending its entries a
  // second time.
  if (TableOf(v) == nullptr) return;
  pickSize_ = v;
  Build();
}

void PickBuffer::NumericPicksize(float v) {
  // 0.333 becomes 33.3 and rounds to 33, the third-deck size. 0.3 becomes 30, which has no table
  // and is ignored. 400 becomes 40000, which does not fit 16 bits and raises 6.
  const int16_t p = rt::CInt(static_cast<double>(v) * 100.0);
  ChangePickSize(static_cast<AvailablePickSizes>(p));
}

// The limit is the current entry count, so the cursor never points past the last entry.
void PickBuffer::AdvanceCursor() { cursor_.IncrementToLimit(rt::CheckInt16(buffer_.Count())); }

int16_t PickBuffer::DropThisNumberOfCards() {
  if (pickSize_ == AvailablePickSizes::NoPickSizeSpecified) {
    PickSizeNotSpecified.Raise();
    // Returns 0 without moving the cursor.
    return 0;
  }
  AdvanceCursor();
  // Item is 1-based, and after advancing the cursor lies in 1..Count.
  current_ = buffer_.Item(cursor_.Value());
  return current_.CardsDroppedForThisFinger;
}

int16_t PickBuffer::Loosened(int16_t drop) {
  // With no settings given this fails (91 in the tests). Both drops of the pair have already
  // advanced the cursor, and the outputs stay untouched.
  wystrel::SoftwareSettings& settings = rt::Need(settings_);
  const int16_t lo = settings.SloppyIntertwine(1).ToInteger();
  const int16_t hi = settings.SloppyIntertwine(2).ToInteger();
  const int16_t r = random_().RandomBetween(lo, hi);
  // r counts tenths of the drop. Drop 2 with r 5 gives 3; drop 1 with r 5 gives 1.5, which rounds
  // to 2; drop 3 gives 4.5, which rounds to 4; drop 2 with r -3 gives 1.4, which gives 1.
  return rt::CInt(drop + r / 10.0 * drop);
}

void PickBuffer::PickYourNose(int16_t& LeftSidePick, int16_t& RightSidePick) {
  const int16_t d1 = DropThisNumberOfCards();
  const int16_t d2 = DropThisNumberOfCards();
  if (sloppy_) {
    LeftSidePick = Loosened(d1);
    RightSidePick = Loosened(d2);
  } else {
    LeftSidePick = d1;
    RightSidePick = d2;
  }
  // The extra advance means each call uses up three entries; the third entry's value is never
  // read.
  AdvanceCursor();
}

void PickBuffer::RotateCollection(PickBufferRotation RotateDirection) {
  // The cursor is not reset, so after a rotation its number names a different entry.
  if (buffer_.Empty()) return;
  if (RotateDirection == PickBufferRotation::RotatePickBufferLeft) {
    PickBufferEntry first = buffer_.Item(1);
    buffer_.Remove(1);
    buffer_.Add(first);
  } else if (RotateDirection == PickBufferRotation::RotatePickBufferRight) {
    PickBufferEntry last = buffer_.Item(buffer_.Count());
    buffer_.Remove(buffer_.Count());
    buffer_.AddBefore(last, 1);
  }
}

void PickBuffer::RotateYourSelfRandomly() {
  const int16_t n = random_().RandomBetween(1, 3);
  // The draw is shifted to -1..1 before the cast: 1 gives RotatePickBufferLeft and 2 gives no
  // rotation.
  RotateCollection(static_cast<PickBufferRotation>(n - 2));
}

int16_t PickBuffer::PickRecommendation(int16_t PickSize, int16_t PickDepth) {
  const Table& table = *dropTable_;
  // The search below ends only once a candidate fits; when none within reach can, it
  // would never end, so the request is refused before drawing.
  bool reachable = false;
  // Widened to int32 so that depth ± 2 cannot overflow near the int16 limits. Positions outside
  // 0..last are skipped.
  for (int32_t p = int32_t{PickDepth} - 2; p <= int32_t{PickDepth} + 2 && !reachable; ++p) {
    if (p < 0 || p > table.last) continue;
    const int32_t v = table.values[p];
    for (int32_t c = v - 1; c <= v + 1; ++c)
      if (c >= 1 && c <= PickSize) reachable = true;
  }
  // Raises InvalidCall (5 in the tests) before any draw is taken.
  if (!reachable) rt::Raise(rt::err::InvalidCall);

  rt::RandomNumberSource& random = random_();
  for (;;) {
    const int16_t r = random.RandomUpTo(2);
    const int16_t s = random.RandomBetween(-1, 1);
    const int16_t p = rt::Add16(PickDepth, rt::Mul16(s, r));
    // p stays within depth ± 2, but it can still fall off the table even when a different position
    // made the request reachable; that case raises 9.
    if (p < 0 || p > table.last) rt::Raise(rt::err::SubscriptOutOfRange);
    const int16_t v = table.values[p];
    random.RandomUpTo(1);
    const int16_t step = random.RandomBetween(-1, 1);
    const int16_t c = rt::Add16(v, step);
    // The candidate is the table value ± 1 and is accepted only within 1..PickSize; otherwise a
    // new position is drawn.
    if (c >= 1 && c <= PickSize) return c;
  }
}

// A function, not a source, is stored, so each use asks the library slot again.
aPickBuffer::aPickBuffer() : PickBuffer(&detail::Random) {}

}  // namespace olmarest
