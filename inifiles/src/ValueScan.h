#pragma once
// Scanning the lists that INI values hold ("3,7,", "1 5 2 7", "a.scr,b.res,17,500|"):
// pieces are taken from a scan position up to a separator and never from beyond the
// value, whatever it holds. Numbers are read by the run time's Val rule (blanks skipped,
// no number reads 0) and converted with its rounding and range checks (6).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rt/arith.h"
#include "rt/format.h"

namespace quillane::detail {

class ValueScan {
 public:
  explicit ValueScan(std::string_view value) : value_(value) {}

  // The 1-based scan position (one past the value when it is used up).
  size_t Position() const { return pos_ + 1; }
  bool AtEnd() const { return pos_ >= value_.size(); }
  void Restart() { pos_ = 0; }

  // The text from the scan position up to the next `separator`, the scan moving behind
  // it; nothing (and the scan unmoved) when no separator follows.
  std::optional<std::string_view> UpTo(char separator) { return UpToAny(std::string_view(&separator, 1)); }
  // The same, the piece ending at the first of any of `separators`.
  std::optional<std::string_view> UpToAny(std::string_view separators) {
    if (AtEnd()) return std::nullopt;
    size_t at = value_.find_first_of(separators, pos_);
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view piece = value_.substr(pos_, at - pos_);
    pos_ = at + 1;
    return piece;
  }
  // The rest of the value, the scan moving to its end; nothing when nothing is left.
  std::optional<std::string_view> Rest() {
    if (AtEnd()) return std::nullopt;
    std::string_view piece = value_.substr(pos_);
    pos_ = value_.size();
    return piece;
  }
  // The next piece up to a separator, or the rest of the value when none follows.
  std::optional<std::string_view> NextOrRest(char separator) {
    auto piece = UpTo(separator);
    return piece ? piece : Rest();
  }

 private:
  std::string_view value_;
  size_t pos_ = 0;
};

inline int16_t Int16Of(std::string_view text) { return rt::CInt(rt::Val(text)); }
inline int32_t Int32Of(std::string_view text) { return rt::CLng(rt::Val(text)); }

// A 16-bit scan-state field of a reader: the position, or the largest 16-bit number for
// a value longer than that.
inline int16_t PositionField(size_t position) {
  return static_cast<int16_t>(position > 32767 ? 32767 : position);
}

}  // namespace quillane::detail
