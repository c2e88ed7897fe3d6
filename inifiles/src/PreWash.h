#pragma once
// The collision tables of the pre-wash ("Deck2Collision" to "Deck4Collision"): blank-
// separated numbers, row by row into the caller's two-dimensional array.
#include <cstdint>
#include <string_view>

#include "ValueScan.h"
#include "rt/array.h"

namespace quillane::detail {

// The key and row count for an array whose first dimension holds `n` elements; false
// for any other n.
inline bool CollisionKey(int32_t n, const char*& key, int32_t& rows) {
  switch (n) {
    case 2: key = "Deck2Collision"; rows = 10; return true;
    case 3: key = "Deck3Collision"; rows = 17; return true;
    case 4: key = "Deck4Collision"; rows = 20; return true;
    default: return false;
  }
}

// For row i = 1..rows and j over the first dimension, the next number goes to cell
// (j, i). The main file's rule (restartShortRows false): the last number may end the
// value without a blank, and cells behind the last number keep their values. The
// shuffles file's rule (true): only the last row may take a number without a following
// blank; in an earlier row such a number is not stored and the scan starts again at the
// value's start.
inline void FillCollisionTable(std::string_view value, rt::Array<int16_t>& table, int32_t rows,
                               bool restartShortRows) {
  ValueScan scan(value);
  const int32_t first = table.LBound(1);
  const int32_t last = table.UBound(1);
  for (int32_t i = 1; i <= rows; ++i) {
    for (int32_t j = first; j <= last; ++j) {
      std::optional<std::string_view> number = scan.UpTo(' ');
      if (!number) {
        if (!restartShortRows) {
          number = scan.Rest();
          if (!number) return;
        } else if (i == rows) {
          number = scan.Rest();
          if (!number) continue;
        } else {
          scan.Restart();
          continue;
        }
      }
      table(j, i) = Int16Of(*number);
    }
  }
}

}  // namespace quillane::detail
