/*
 * Maps card, up card, count and progression coordinates to flat array positions, raising a
 * subscript error outside their ranges. Also packs and unpacks the decimal play entries stored in
 * the strategy table: ParseEntry reads the lowest seven decimal digits of an entry, and
 * PlayCodeToEntry builds such an entry from a shorter signed code.
 */
#include "pellarow/StrategyRecord.h"

#include <cstdlib>

#include "rt/arith.h"
#include "rt/error.h"

namespace pellarow {

size_t StrategyRecord::TableIndex(int32_t first, int32_t second, int32_t up) {
  if (first < 1 || first > 10 || second < 1 || second > 10 || up < 1 || up > 13) rt::Raise(rt::err::SubscriptOutOfRange);
  // The first value varies fastest: (3, 4, 2) is 2 + 30 + 100 = 132, and the last cell (10, 10,
  // 13) is 1299.
  return static_cast<size_t>((first - 1) + 10 * (second - 1) + 100 * (up - 1));
}

size_t StrategyRecord::CountIndex(int32_t card, int32_t column) {
  if (card < 0 || card > 13 || column < 1 || column > 4) rt::Raise(rt::err::SubscriptOutOfRange);
  // Four columns per card, cards 0 to 13: (5, 2) is 21.
  return static_cast<size_t>(card * 4 + (column - 1));
}

size_t StrategyRecord::ProgressionIndex(int32_t which) {
  if (which < -20 || which > 20) rt::Raise(rt::err::SubscriptOutOfRange);
  // -20 maps to 0 and 20 to 40.
  return static_cast<size_t>(which + 20);
}

ParsedEntry ParseEntry(int32_t TableEntry) {
  ParsedEntry p;
  const int32_t sign = TableEntry > 0 ? 1 : TableEntry < 0 ? -1 : 0;
  // Widening before llabs keeps INT32_MIN representable. Read from the right, the digits are: the
  // third choice, two for CountTwo, the second choice, two for CountOne, then the first choice.
  // Both counts take the sign of the whole entry, so 4051032 gives choices 4, 1, 2 with counts 5
  // and 3, and -4051032 gives counts -5 and -3.
  int64_t a = std::llabs(int64_t{TableEntry});
  p.ThirdChoice = static_cast<int16_t>(a % 10);
  // A zero third digit reads as 2, so even an entry of 0 yields 2 as its third choice.
  if (p.ThirdChoice == 0) p.ThirdChoice = 2;
  a /= 10;
  p.CountTwo = static_cast<int16_t>(sign * (a % 100));
  a /= 100;
  p.SecondChoice = static_cast<int16_t>(a % 10);
  a /= 10;
  p.CountOne = static_cast<int16_t>(sign * (a % 100));
  a /= 100;
  p.FirstChoice = rt::CheckInt16(a % 10);
  return p;
}

int32_t PlayCodeToEntry(int16_t code, int32_t column, bool duplicateCounts) {
  const int32_t magnitude = std::abs(int32_t{code});
  const int32_t cc = magnitude % 100;
  // Column 11 takes only the last two digits of the magnitude, without the sign.
  if (column == 11) return cc;
  const int32_t f = magnitude / 1000;
  const int32_t s = (magnitude % 1000) / 100;
  const int32_t d = duplicateCounts ? cc : 0;
  const int32_t sign = code > 0 ? 1 : code < 0 ? -1 : 0;
  // Lays the code's digits into ParseEntry's layout. The hundreds digit becomes the first choice,
  // the last two digits become CountOne, and the thousands become both the second and third
  // choices; CountTwo repeats CountOne only when duplicateCounts is set. Code 2305 with duplicates
  // gives 3052052, which parses back to choices 3, 2, 2 and counts 5 and 5.
  int32_t e = rt::Add32(rt::Add32(rt::Add32(rt::Mul32(s, 1000000), rt::Mul32(cc, 10000)),
                                  rt::Add32(rt::Mul32(f, 1000), rt::Mul32(d, 10))),
                        f);
  return rt::Mul32(sign, e);
}

}  // namespace pellarow
