#include "harrowel/Averages.h"

#include <cmath>
#include <vector>

#include "harrowel/IntegerData.h"
#include "harrowel/SingleData.h"
#include "rt/arith.h"
#include "rt/format.h"

namespace harrowel {

namespace detail {

namespace {

constexpr size_t kMaxPosition = 32767;  // positions and lengths are 16-bit

// 1-based position of the next comma at or after `from`; 0 when there is none.
size_t NextComma(const std::string& text, size_t from) {
  if (from > text.size()) return 0;
  size_t at = text.find(',', from - 1);
  return at == std::string::npos ? 0 : at + 1;
}

// The pieces of a comma-separated text. A comma in the first position is no separator;
// a text that ends in a comma gives no last piece.
std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> pieces;
  size_t start = 1;
  for (size_t comma = NextComma(text, 2); comma != 0; comma = NextComma(text, start)) {
    if (comma > kMaxPosition) rt::RaiseOverflow();
    pieces.push_back(rt::Trim(std::string_view(text).substr(start - 1, comma - start)));
    start = comma + 1;
  }
  if (start <= text.size()) {
    if (text.size() - start + 1 > kMaxPosition) rt::RaiseOverflow();
    pieces.push_back(rt::Trim(std::string_view(text).substr(start - 1)));
  }
  return pieces;
}

}  // namespace

std::string Series::GiveMeYourNumbers() const {
  std::string out;
  bool first = true;
  for (const rt::Variant& item : items_) {
    if (!first) out += ", ";
    out += item.ToText();
    first = false;
  }
  return out;
}

void Series::HereIsAStringOfNumbers(const std::string& NumberString) {
  // Split first, so that a text that cannot be taken leaves the series as it was.
  std::vector<std::string> pieces = SplitAtCommas(NumberString);
  items_.Clear();
  for (std::string& piece : pieces) items_.Add(rt::Variant(std::move(piece)));
}

void Series::IncludeThisStringOfNumbers(const std::string& NumberString) {
  for (std::string& piece : SplitAtCommas(NumberString)) items_.Add(rt::Variant(std::move(piece)));
}

}  // namespace detail

float IntegerAverage::DataAverage() const {
  if (items_.Empty()) return 0.0f;
  IntegerData sum;
  for (const rt::Variant& item : items_) sum.Add(rt::CInt(std::floor(item.ToDouble())));
  return rt::CSng(static_cast<double>(sum.Value()) / items_.Count());
}

int16_t IntegerAverage::DataHighest() const {
  int16_t highest = 0;
  for (const rt::Variant& item : items_) {
    double v = item.ToDouble();
    if (v > highest) highest = rt::CInt(v);
  }
  return highest;
}

int16_t IntegerAverage::DataLowest() const {
  int16_t lowest = 0;
  for (const rt::Variant& item : items_) {
    double v = item.ToDouble();
    if (v < lowest) lowest = rt::CInt(v);
  }
  return lowest;
}

float SingleAverage::DataAverage() const {
  if (items_.Empty()) return 0.0f;
  SingleData sum;
  for (const rt::Variant& item : items_) sum.Add(item.ToSingle());
  return rt::CSng(static_cast<double>(sum.Value()) / items_.Count());
}

float SingleAverage::DataHighest() const {
  float highest = 0.0f;
  for (const rt::Variant& item : items_) {
    double v = item.ToDouble();
    if (v > highest) highest = item.ToSingle();
  }
  return highest;
}

float SingleAverage::DataLowest() const {
  float lowest = 0.0f;
  for (const rt::Variant& item : items_) {
    double v = item.ToDouble();
    if (v < lowest) lowest = item.ToSingle();
  }
  return lowest;
}

}  // namespace harrowel
