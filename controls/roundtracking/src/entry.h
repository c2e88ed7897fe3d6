#pragma once
// One count-strategy entry as the list reads it: held left-aligned in the 128-character
// buffer, cut at its two commas and then at blanks, scrambled names restored, and the
// count fields read into the strategy's record. A step that fails for want of an argument
// or an object (5, 91) is passed over, so its field keeps what it held; any other failure
// (13 a field that is no truth value or number, 6 a number beyond 16 bits) goes to the
// caller. Every cut stays inside the buffer: any text gives a row or a numbered error.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "zorvanth/Enumerations.h"

namespace zorvanth::detail {

inline constexpr size_t kEntryBufferLength = 128;

// The entry cut to 128 characters or filled up with blanks to 128.
void StoreEntry(std::string& buffer, std::string_view entry);

// Hands the entry's row to addRow (its text, and whether the strategy is available) as
// soon as it is known, before the count fields are read.
using AddRowFunction = std::function<void(const std::string& text, bool present)>;
void ParseCountStrategyEntry(const std::string& buffer, CountStrategyEntry& record, const AddRowFunction& addRow);

}  // namespace zorvanth::detail
