#include "ulvarine/IncrementalShoeObject.h"

#include <algorithm>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "rt/arith.h"
#include "rt/date.h"
#include "rt/error.h"
#include "rt/file.h"
#include "library.h"

namespace ulvarine {

namespace {

constexpr int16_t kChannel = static_cast<int16_t>(IncrementalShoeData::isfFileNumber);

// Thrown from a rewrite's write to give it up unchanged: the file under the lock no longer
// holds the slot whole.
struct SlotNoLongerWhole {};

// The second dimension's bounds must hold 1..last and the first must hold 0, or the
// element (0, i) of some i in 1..last does not exist.
bool Reaches(const rt::Array<int16_t>& a, int32_t last) {
  if (last < 1) return true;
  if (a.Dimensions() != 2) return false;
  return a.LBound(1) <= 0 && a.UBound(1) >= 0 && a.LBound(2) <= 1 && a.UBound(2) >= last;
}

// Element (0, 1) of an array that Reaches some last element: elements (0, 1..last) follow
// it in order (the last index varies fastest).
int16_t* RowZero(rt::Array<int16_t>& a) {
  const size_t extent = static_cast<size_t>(a.UBound(2) - a.LBound(2) + 1);
  return a.Data().data() + static_cast<size_t>(-a.LBound(1)) * extent + static_cast<size_t>(1 - a.LBound(2));
}
const int16_t* RowZero(const rt::Array<int16_t>& a) { return RowZero(const_cast<rt::Array<int16_t>&>(a)); }

// Element i of `to` becomes the non-zero one of shoe[i] and discards[i] (the shoe's first,
// a negative entry counting as 0; no discards count as all 0), for i below `last`.
// Whether no element became 0. Eight elements a step where SSE2 is there.
bool AllTaken(const int16_t* shoe, const int16_t* discards, int32_t last, int16_t* to) {
  int32_t i = 0;
  int16_t least = 1;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  __m128i low = _mm_set1_epi16(1);
  for (; i + 8 <= last; i += 8) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(shoe + i));
    __m128i v = _mm_max_epi16(s, zero);
    if (discards) {
      const __m128i d = _mm_max_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(discards + i)), zero);
      const __m128i fromShoe = _mm_cmpgt_epi16(s, zero);
      v = _mm_or_si128(_mm_and_si128(fromShoe, v), _mm_andnot_si128(fromShoe, d));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), v);
    low = _mm_min_epi16(low, v);
  }
  alignas(16) int16_t lanes[8];
  _mm_store_si128(reinterpret_cast<__m128i*>(lanes), low);
  for (int16_t x : lanes) least = std::min(least, x);
#endif
  for (; i < last; ++i) {
    const int16_t s = shoe[i], d = discards ? discards[i] : int16_t{0};
    const int16_t v = s >= 1 ? s : (d >= 1 ? d : int16_t{0});
    to[i] = v;
    least = std::min(least, v);
  }
  return least >= 1;
}

}  // namespace

ShoeDataBlock ReadShoeDataBlock(std::span<const uint8_t> slot) {
  try {
    return rt::Decode<ShoeDataBlock>(slot);
  } catch (const rt::RuntimeError& e) {
    // Running past the slot means the record's fields do not fit its length.
    if (e.Number() == rt::err::InputPastEndOfFile) rt::Raise(rt::err::BadRecordLength);
    throw;
  }
}

IncrementalShoeObject::IncrementalShoeObject() : fileName_("DeckShoe\\ShoeFiles.Isf") {
  ReserveFixedChannels();
  // A file that may only be read still gives its shoes; an absent one is made.
  readOnly_ = rt::FileExists(fileName_) && !rt::FileIsWritable(fileName_);
  rt::Open(fileName_, kChannel, rt::OpenMode::Random, readOnly_ ? rt::OpenAccess::Read : rt::OpenAccess::ReadWrite,
           kShoeDataBlockLength);
}

IncrementalShoeObject::~IncrementalShoeObject() { rt::CloseQuietly(kChannel); }

bool IncrementalShoeObject::InputIncrementalShoe(rt::Array<int16_t>& returnShoe, rt::Array<int16_t>& returnDiscards) {
  const int16_t next = rt::Add16(counter_.Value(), 1);
  // A record that starts at or past the end of the file is not there.
  const int64_t slotStart = int64_t{kShoeDataBlockLength} * (next - 1);
  const int64_t length = rt::Lof(kChannel);
  if (slotStart >= length) {
    // This object now stands at the end: its next write adds a shoe.
    atEnd_ = true;
    return false;
  }
  // A slot that the end of the file cuts short is what an append that never finished left:
  // it holds no shoe. It stays unread, so the next write goes over it.
  if (slotStart + kShoeDataBlockLength > length) rt::Raise(rt::err::InputPastEndOfFile);
  slot_.resize(static_cast<size_t>(kShoeDataBlockLength));
  const int64_t position = rt::Seek(kChannel);
  if (rt::Get(kChannel, slot_, next) < slot_.size()) {
    // The length is the file's at the name, which another process may have replaced with a
    // longer one since the channel opened it: a slot the channel's own file does not hold
    // whole is in no file this object reads, and is not there.
    rt::Seek(kChannel, position);
    atEnd_ = true;
    return false;
  }
  counter_.Value(next);
  atEnd_ = false;
  buffer_ = ReadShoeDataBlock(slot_);

  const int16_t size = buffer_.ShoeSize;
  if (size > kShoeDataLastEntry || !Reaches(returnShoe, size) || !Reaches(returnDiscards, size))
    rt::Raise(rt::err::SubscriptOutOfRange);
  if (size >= 1) {
    // Both arrays reach the last element: their rows are written in place (the same array
    // twice ends all zero, as element by element).
    // Whole rows: the shoe's first, so the same array twice still ends all zero.
    std::copy_n(buffer_.ShoeData.data() + 1, size, RowZero(returnShoe));
    std::fill_n(RowZero(returnDiscards), size, int16_t{0});
  }
  return true;
}

void IncrementalShoeObject::OutputThisShoeArray(const rt::Array<int16_t>& PassedInShoe) {
  // As the combination with discards of the same bounds, all zero.
  Output(PassedInShoe, nullptr);
}

void IncrementalShoeObject::OutputThisShoeCombo(const rt::Array<int16_t>& PassedInShoe,
                                                const rt::Array<int16_t>& PassedInDiscards) {
  Output(PassedInShoe, &PassedInDiscards);
}

void IncrementalShoeObject::Output(const rt::Array<int16_t>& PassedInShoe, const rt::Array<int16_t>* PassedInDiscards) {
  harrowel::IntegerData m;
  const int16_t shoeLast = rt::CheckInt16(PassedInShoe.UBound(2));
  m.LesserOfTheTwo(shoeLast, PassedInDiscards ? rt::CheckInt16(PassedInDiscards->UBound(2)) : shoeLast);

  // Gather the entries first, so a bad array leaves the buffer as it was.
  std::array<int16_t, 417> entries = buffer_.ShoeData;
  int16_t k = 0;
  const int32_t last = m.Value();
  if (Reaches(PassedInShoe, last) && (!PassedInDiscards || Reaches(*PassedInDiscards, last))) {
    // Every element exists: the rows are read in place.
    const int16_t* shoe = last >= 1 ? RowZero(PassedInShoe) : nullptr;
    const int16_t* discards = last >= 1 && PassedInDiscards ? RowZero(*PassedInDiscards) : nullptr;
    // Most often no place is empty and the entries stay where they are: all of them are
    // taken in one pass without a branch a place, and compacted only when one is 0.
    if (last >= 1 && last <= kShoeDataLastEntry && AllTaken(shoe, discards, last, entries.data() + 1)) {
      k = static_cast<int16_t>(last);
    } else {
      for (int32_t i = 1; i <= last; ++i) {
        int16_t v = WhicheverCardEntryIsNotZero(shoe[i - 1], discards ? discards[i - 1] : int16_t{0});
        if (v == 0) continue;
        if (k >= kShoeDataLastEntry) rt::Raise(rt::err::SubscriptOutOfRange);
        entries[static_cast<size_t>(++k)] = v;
      }
    }
  } else {
    for (int32_t i = 1; i <= last; ++i) {
      int16_t v = WhicheverCardEntryIsNotZero(PassedInShoe(0, i), PassedInDiscards ? (*PassedInDiscards)(0, i) : int16_t{0});
      if (v == 0) continue;
      if (k >= kShoeDataLastEntry) rt::Raise(rt::err::SubscriptOutOfRange);
      entries[static_cast<size_t>(++k)] = v;
    }
  }
  // Nothing of an earlier record may follow this record's own entries.
  for (size_t i = static_cast<size_t>(k) + 1; i < entries.size(); ++i) entries[i] = 0;

  ShoeDataBlock block = buffer_;
  block.ShoeSize = m.Value();
  block.ShoeTimeStamp = rt::Variant(rt::Date::Now());
  block.ShoeData = entries;
  // A description too long for the slot is refused before anything is written.
  const size_t size = rt::EncodedSize(block);
  if (size > static_cast<size_t>(kShoeDataBlockLength)) rt::Raise(rt::err::BadRecordLength);
  slot_.resize(static_cast<size_t>(kShoeDataBlockLength));
  rt::EncodeTo(slot_.data(), block);
  std::fill(slot_.begin() + static_cast<std::ptrdiff_t>(size), slot_.end(), uint8_t{0});
  const std::span<const uint8_t> bytes(slot_);

  // Refused as a write in place would refuse it, before any save of the file is begun.
  if (readOnly_) rt::Raise(rt::err::BadFileMode);
  const int64_t slot = rt::Seek(kChannel);
  int64_t written = slot;
  // A slot the file did not hold whole when this object last looked is never written over:
  // one cut short may have been another process's append under way, whole by now.
  bool added = atEnd_ || slot * kShoeDataBlockLength > rt::Lof(kChannel);
  if (!added) {
    // A slot the file still holds whole is rewritten: in a copy of the file, which replaces
    // it once on the disk, so a failure keeps the shoe that was there. The copy is taken
    // under the save's lock from the file now at the name, so its length is the file's now:
    // another process may have cut the file back or put a shorter one in its place. Then
    // the rewrite is given up, nothing changed, and the shoe is added instead.
    try {
      rt::RewriteSafely(
          kChannel,
          [&] {
            if (slot * kShoeDataBlockLength > rt::Lof(kChannel)) throw SlotNoLongerWhole{};
            rt::Put(kChannel, bytes);
          },
          rt::RewriteFrom::OldFile);
    } catch (const SlotNoLongerWhole&) {
      added = true;
    }
  }
  if (added) {
    // Every other save of the file is held off, and the length is the file's now at the
    // name, not the one this object last knew: another process may have added shoes since
    // it looked, or cut the file back or put a shorter one in its place.
    rt::WriteUnderSaveLock(kChannel, [&] {
      // Added in place, just after the last whole slot, never over one: a whole shoe where
      // this one was to go is another's (even where the file grew back to hold the slot);
      // past the end it would leave a gap of slots that read as empty shoes. A slot the end
      // of the file cuts short holds no shoe (it may be an append that never finished) and
      // is written over.
      written = rt::Lof(kChannel) / kShoeDataBlockLength + 1;
      // A failed write leaves no part of it behind.
      try {
        rt::Put(kChannel, bytes, written);
      } catch (const rt::RuntimeError&) {
        try {
          rt::Seek(kChannel, written);
          rt::Truncate(kChannel);
        } catch (const rt::RuntimeError&) {
          // The write's error is the one to report.
        }
        rt::Seek(kChannel, slot);
        throw;
      }
    });
  }
  // The object moves on only once the slot is written, the count as far as the position
  // (past the shoes of others it went after, or back to a file cut short), but never below
  // 0: after a Reset the count lags the position, and a shoe put back from the position
  // into a file cut short since would take it below the first record.
  buffer_ = std::move(block);
  atEnd_ = added;
  counter_.Value(rt::CheckInt16(std::max<int64_t>(0, int64_t{counter_.Value()} + written - slot + 1)));
}

void IncrementalShoeObject::OutputThisShoeOfCards(const std::shared_ptr<aBunchOfCards>& thisShoeOfCards) {
  rt::Need(thisShoeOfCards);
  for (const auto& card : thisShoeOfCards->NewEnum()) (void)card;
}

}  // namespace ulvarine
