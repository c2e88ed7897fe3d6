#pragma once
// What the statistics library keeps process-wide: its fixed channel number and its box.
#include <cstdint>
#include <string>

namespace lumarick::detail {

// Reserves the library's fixed channel (131, the statistics save file) on first use, so no
// free channel handed out elsewhere takes it.
void ReserveFixedChannels();

// The library's plain OK box, titled with the library's name.
void ShowOKBox(const std::string& text);

}  // namespace lumarick::detail
