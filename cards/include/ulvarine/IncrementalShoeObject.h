#pragma once
// The incremental shoe file DeckShoe\ShoeFiles.Isf: one shoe per fixed 862-byte slot, so a
// run of shoes can be written one after another and read back in the same order later.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "harrowel/IntegerData.h"
#include "rt/array.h"
#include "rt/fields.h"
#include "rt/file.h"
#include "rt/variant.h"
#include "ulvarine/aBunchOfCards.h"

namespace ulvarine {

enum class IncrementalShoeData : int32_t {
  isfIncrementalDeckSize = 52,
  isfIncrementalDecks = 8,
  isfFileNumber = 111,
};

// One shoe. ShoeData entries 1 to ShoeSize are used; entry 0 rides along untouched.
struct ShoeDataBlock {
  int32_t ShoeNumber = 0;
  int16_t ShoeSize = 0;
  int16_t BoxOrder = 0;
  std::string ShoeDescription;
  rt::Variant ShoeTimeStamp;  // empty or a date
  std::array<int16_t, 417> ShoeData{};
  RT_FIELDS(ShoeNumber, ShoeSize, BoxOrder, ShoeDescription,
            rt::VariantOnly<rt::VarType::Empty, rt::VarType::Date>(ShoeTimeStamp), ShoeData)
};

inline constexpr int16_t kShoeDataBlockLength = 862;
inline constexpr int16_t kShoeDataLastEntry = 416;

// A slot's file form: number, size, order, the length-prefixed description, the time stamp
// as a type code (0 empty, 7 date) and for a date its 8-byte value, then the 417 entries;
// the rest of the slot is zeros. A stamp that is neither empty nor a date raises 13.
// Reads one slot. A description or stamp that runs past the slot raises 59 (bad record
// length); a stamp type code other than 0 or 7 raises 13.
ShoeDataBlock ReadShoeDataBlock(std::span<const uint8_t> slot);

class IncrementalShoeObject {
 public:
  // Opens DeckShoe\ShoeFiles.Isf below the current folder on channel 111 (created when
  // missing). A missing DeckShoe folder raises 76; a second live object raises 55.
  IncrementalShoeObject();
  ~IncrementalShoeObject();
  IncrementalShoeObject(const IncrementalShoeObject&) = delete;
  IncrementalShoeObject& operator=(const IncrementalShoeObject&) = delete;

  // Reads the next record into elements (0, 1..ShoeSize) of returnShoe and zeros the same
  // elements of returnDiscards. False, with nothing changed, when that record lies beyond
  // the end of the file, or beyond the end of the file this object opened where another
  // process has since put a longer one at the name; 62, with nothing changed, when the end
  // of the file cuts it short (a write over it still fills the whole slot). A ShoeSize above 416, or arrays that do
  // not reach it, raise 9 before any element is written.
  bool InputIncrementalShoe(rt::Array<int16_t>& returnShoe, rt::Array<int16_t>& returnDiscards);
  void OutputThisShoeArray(const rt::Array<int16_t>& PassedInShoe);
  // Writes one record at the file's current position: the non-zero entries of the two
  // arrays compacted to the front (shoe entries first at the same position). Where the shoe
  // goes is settled under the file's save lock, from the file then at its name. A slot that
  // the file held whole when this object last looked, and still holds whole, is rewritten
  // in a copy of that file, which replaces it once written. Any other write (a slot at or
  // past the end, one cut short, one the file no longer holds whole because it was cut back
  // or replaced by a shorter one, or any write once this object stands at the end: its last
  // read found no record, or its last write added one) adds the shoe in place just after
  // the last whole slot: after shoes another process added meanwhile instead of over them,
  // and never past a gap; the object then stands at the end. Either way the position and
  // count follow the slot written, the count never below 0. A file that may only be read
  // raises 54. A write that fails leaves the file and the object as they were; one killed
  // leaves at most one temporary file beside the file, which the next write replaces.
  void OutputThisShoeCombo(const rt::Array<int16_t>& PassedInShoe, const rt::Array<int16_t>& PassedInDiscards);
  // Looks at the cards and stores nothing.
  void OutputThisShoeOfCards(const std::shared_ptr<aBunchOfCards>& thisShoeOfCards);
  // The next read starts again at record 1.
  void Reset() { counter_.Value(0); }
  void SaveYourSelf(int16_t /*ToThisFile*/) {}
  int16_t WhicheverCardEntryIsNotZero(int16_t Value1, int16_t Value2) const {
    if (Value1 >= 1) return Value1;
    if (Value2 >= 1) return Value2;
    return 0;
  }

 private:
  // Writes the record of the shoe's entries, or of the combination when there are discards.
  void Output(const rt::Array<int16_t>& shoe, const rt::Array<int16_t>* discards);

  ShoeDataBlock buffer_;
  harrowel::IntegerData counter_;
  std::string fileName_;
  std::vector<uint8_t> slot_;  // a slot's bytes, kept between reads and writes
  bool atEnd_ = false;         // the last read found no record, or the last write added one
  bool readOnly_ = false;      // the file was opened to be read only
};

}  // namespace ulvarine
