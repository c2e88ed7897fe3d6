#pragma once
// What the library's card-image engines share: the one picture clip of the library (held
// by a hidden form, loaded from "Stuff\Cards.Bmp" on first use), a 100-entry integer
// stack that beeps rather than fail, and a swap between two choices. All of it is
// process-wide and goes with the process reset.
#include <cstdint>
#include <memory>

#include "rt/picture.h"

namespace tessivar {

// The hidden form that holds the library's shared picture clip; never shown.
class picClipWrapper {
 public:
  static constexpr const char* kCaption = "Picture Clip Wrapper Container";
  // Its load: the clip's picture comes from "Stuff\Cards.Bmp" below the current folder
  // (53 when missing, 481 when it is no picture).
  picClipWrapper();
  // Its unload: the clip lets its picture go.
  ~picClipWrapper();
  picClipWrapper(const picClipWrapper&) = delete;
  picClipWrapper& operator=(const picClipWrapper&) = delete;

  std::shared_ptr<rt::PictureClip> clpDisplayCards;
};

// The clip of the library's one picClipWrapper; the form is made and loaded on first use
// (a load that fails leaves no form, so the next call tries again).
std::shared_ptr<rt::PictureClip> SharedPictureClip();

// The integer stack: indexes 1 to 100 and a count.
inline constexpr int16_t kIntegerStackSize = 100;
// Below 100 entries: stores v on top. Full: beeps and changes nothing.
void PushInteger(const int16_t& Value);
// The top entry, which leaves; empty: beeps and gives 0.
int16_t PopInteger();
// Pushes Target, then Target = NewValue.
void PushAndSetInteger(int16_t& Target, const int16_t& NewValue);
// A new engine empties the entries; the count stays.
void ClearIntegerStackEntries();
int16_t IntegerStackCount();

// Choice2 when Value is Choice1, Choice1 when it is Choice2, else Value.
int32_t OtherOfTwo(const int32_t& Value, const int32_t& Choice1, const int32_t& Choice2);

}  // namespace tessivar
