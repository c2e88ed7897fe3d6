#pragma once
// The kinds of file the file boxes pick, each with its file-name pattern.
#include <cstdint>
#include <string>

namespace wendrake {

enum class OrvaneFileTypePossibilities : int32_t {
  OrvaneFileTypeUnknown = 0,
  OrvaneSpreadSheetFile = 1,
  OrvaneCardBitmap = 2,
  OrvanePlayerFile = 3,
  OrvaneCardsFile = 4,
  OrvaneENVFile = 5,
  OrvaneCDFFile = 6,
  OrvaneShoeFile = 7,
  OrvaneHandTrackStats = 8,
  OrvaneHandTrackData = 9,
};

namespace detail {
// The pattern of a kind ("Cards*.Bmp" for card pictures); "" for kind 0 and for any value
// outside the enumeration.
std::string PatternOf(OrvaneFileTypePossibilities kind);
}  // namespace detail

}  // namespace wendrake
