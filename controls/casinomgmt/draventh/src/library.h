#pragma once
// What the library keeps for the whole process: the fixed channel numbers of the casino
// database, reserved on first use so that no free-channel search hands them out.
#include <cstdint>

namespace draventh::detail {

inline constexpr int16_t kIndexChannel = 13;
inline constexpr int16_t kDataChannel = 15;

void ReserveFixedChannels();

// The title of the library's message boxes.
inline constexpr const char* kLibraryTitle = "Draventh";

}  // namespace draventh::detail
