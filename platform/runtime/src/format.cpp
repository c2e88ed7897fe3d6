/*
 * Turns numbers into text and text into numbers for the run time, and offers the byte-wise case
 * and blank helpers those use. Format renders a double through a digit pattern of '0' and '#'
 * placeholders, with optional grouping, decimals and a percent sign. Val, TryParseNumber and
 * TryParseGroupedNumber read decimal texts or texts prefixed '&H'/'&O', sharing ParsePrefixed and
 * ParseDecimal, which advance an index the callers then check or reset. Val is lenient and yields
 * 0 when nothing is readable, while the TryParse pair demand the whole trimmed text, and
 * TextToDouble turns their failure into a type-mismatch error.
 */
#include "rt/format.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "rt/error.h"

namespace rt {

namespace {

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

}  // namespace

std::string Format(double value, std::string_view pattern) {
  // Only the first section of a pattern with sections is used for every value.
  if (auto semi = pattern.find(';'); semi != std::string_view::npos) pattern = pattern.substr(0, semi);

  size_t first = pattern.find_first_of("0#");
  // A pattern with no placeholder is returned as it is, whatever the value.
  if (first == std::string_view::npos) return std::string(pattern);
  size_t last = pattern.find_last_of("0#");
  // A decimal point right after the last digit belongs to the number part.
  size_t numEnd = last + 1;
  if (numEnd < pattern.size() && pattern[numEnd] == '.') ++numEnd;

  std::string_view prefix = pattern.substr(0, first);
  std::string_view number = pattern.substr(first, numEnd - first);
  std::string_view suffix = pattern.substr(numEnd);

  // A '%' anywhere in the first section, prefix or suffix included, scales the value: 0.125 with
  // "0.0%" gives 12.5%.
  if (pattern.find('%') != std::string_view::npos) value *= 100.0;

  size_t dot = number.find('.');
  std::string_view intPart = dot == std::string_view::npos ? number : number.substr(0, dot);
  std::string_view fracPart = dot == std::string_view::npos ? std::string_view{} : number.substr(dot + 1);
  bool grouping = intPart.find(',') != std::string_view::npos;
  std::string intSlots;  // the whole-number placeholders, left to right
  for (char c : intPart)
    if (IsPlaceholder(c)) intSlots += c;
  // minFrac counts the '0' decimals that always show and maxFrac every decimal placeholder, which
  // also sets the rounding: "0.0#" shows one to two decimals.
  int minFrac = 0, maxFrac = 0;
  for (char c : fracPart) {
    if (c == '0') ++minFrac;
    if (IsPlaceholder(c)) ++maxFrac;
  }

  bool negative = value < 0;
  double scale = std::pow(10.0, maxFrac);
  // Round half away from zero at the last shown decimal.
  double scaled = std::floor(std::fabs(value) * scale + 0.5);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", scaled);
  std::string digits = buf;
  // Pads so at least one integer digit precedes the decimals: 0.05 with two decimals scales to 5,
  // becomes "005", then splits into "0" and "05".
  if (static_cast<int>(digits.size()) <= maxFrac) digits.insert(0, maxFrac + 1 - digits.size(), '0');
  std::string intDigits = digits.substr(0, digits.size() - maxFrac);
  std::string fracDigits = digits.substr(digits.size() - maxFrac);
  // A value that rounds to zero loses its sign, so -0.004 with "0.00" gives 0.00.
  if (scaled == 0) negative = false;

  // Integer digits fill the placeholders from the right; a placeholder left without a
  // digit shows "0" for a "0" and nothing for a "#" ("0###" gives 05 for 5).
  size_t nz = intDigits.find_first_not_of('0');
  // Leading zeros are dropped, zero itself becoming empty, so only '0' placeholders bring zeros
  // back: 0.5 with "#.##" gives .5. Digits beyond the placeholders all still show: 12345 with "00"
  // gives 12345.
  intDigits = nz == std::string::npos ? std::string() : intDigits.substr(nz);
  if (intDigits.size() < intSlots.size()) {
    std::string lead;
    for (size_t i = 0; i < intSlots.size() - intDigits.size(); ++i)
      if (intSlots[i] == '0') lead += '0';
    intDigits.insert(0, lead);
  }
  if (grouping && intDigits.size() > 3) {
    std::string g;
    int n = static_cast<int>(intDigits.size());
    for (int i = 0; i < n; ++i) {
      g += intDigits[i];
      // A comma follows each digit that has a multiple of three digits after it: 1234567 gives
      // 1,234,567.
      if ((n - i - 1) % 3 == 0 && i != n - 1) g += ',';
    }
    intDigits = g;
  }
  // Optional decimals: trailing zeros beyond the shown minimum are dropped.
  while (static_cast<int>(fracDigits.size()) > minFrac && !fracDigits.empty() && fracDigits.back() == '0')
    fracDigits.pop_back();

  std::string out;
  // The sign comes before the prefix, so -5 with "$0" gives -$5.
  if (negative) out += '-';
  out += prefix;
  out += intDigits;
  // The pattern's decimal point is shown even when no decimals are left: 5 with "0.#" gives "5.".
  if (dot != std::string_view::npos) {
    out += '.';
    out += fracDigits;
  }
  out += suffix;
  return out;
}

std::string Str(int64_t value) { return std::to_string(value); }
std::string SignedStr(int64_t value) {
  // Appended, not prefixed: GCC 12 at -O3 warns falsely (-Wrestrict) on a prefix.
  std::string out = value < 0 ? "" : " ";
  out += std::to_string(value);
  return out;
}

namespace {

// Reads '&H' hex or '&O' octal digits, either case, at s[i...], stopping at the first character
// that is no digit of the base. Answers false without a prefix or without a digit after it, in
// which case i may already be past the prefix.
bool ParsePrefixed(std::string_view s, size_t& i, double& out) {
  if (i + 1 < s.size() && s[i] == '&') {
    char k = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i + 1])));
    int base = k == 'H' ? 16 : k == 'O' ? 8 : 0;
    if (base == 0) return false;
    i += 2;
    uint64_t v = 0;
    size_t start = i;
    while (i < s.size()) {
      int d;
      char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
      if (c >= '0' && c <= '9') d = c - '0';
      else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
      else break;
      if (d >= base) break;
      v = v * base + d;
      ++i;
    }
    // Of the widths below: "&HFFFF" gives -1, "&H10000" gives 65536, and "&HFFFFFFFF" gives -1.
    if (i == start) return false;
    // Hex and octal texts are 16-bit when they fit, else 32-bit, with the sign bit.
    if (v <= 0xFFFF) out = static_cast<int16_t>(static_cast<uint16_t>(v));
    else out = static_cast<int32_t>(static_cast<uint32_t>(v));
    return true;
  }
  return false;
}

// Reads a decimal number at s[i...] (no blanks inside). Returns false when no digit.
bool ParseDecimal(std::string_view s, size_t& i, double& out) {
  std::string buf;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) buf += s[i++];
  bool digits = false;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) buf += s[i++], digits = true;
  if (i < s.size() && s[i] == '.') {
    buf += s[i++];
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) buf += s[i++], digits = true;
  }
  // A sign or point alone is no number, but one digit on either side of the point is enough: "-.5"
  // and "5." are both read.
  if (!digits) return false;
  // 'd' and 'D' mark an exponent like 'e' and are rewritten to 'e' for strtod: "1.5D2" gives 150.
  // The marker is taken only when digits follow; otherwise i stays on it, so "1e" reads 1 and
  // leaves "e".
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    size_t j = i + 1;
    std::string exp = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
    size_t k = j;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) exp += s[j++];
    if (j > k) {
      buf += exp;
      i = j;
    }
  }
  out = std::strtod(buf.c_str(), nullptr);
  return true;
}

}  // namespace

// Every space, tab and line break is removed wherever it stands before reading, so "1 2" gives 12.
// Text after the number is ignored, and nothing readable gives 0.
double Val(std::string_view text) {
  std::string s;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
  size_t i = 0;
  double out = 0;
  if (ParsePrefixed(s, i, out)) return out;
  // Resets the index that a failed prefixed read may have moved past "&H".
  i = 0;
  if (ParseDecimal(s, i, out)) return out;
  return 0;
}

bool TryParseNumber(std::string_view text, double& out) {
  // Only spaces are trimmed; a tab around the number makes the read fail.
  std::string s = Trim(text);
  if (s.empty()) return false;
  size_t i = 0;
  if (!ParsePrefixed(s, i, out)) {
    i = 0;
    if (!ParseDecimal(s, i, out)) return false;
  }
  // The whole text must be the number: "12abc" reads 12 into out but answers false.
  return i == s.size();
}

bool TryParseGroupedNumber(std::string_view text, double& out) {
  // Commas count only between digits of the whole part: drop those, then read strictly.
  std::string s(text);
  std::string kept;
  bool fraction = false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '.' || c == 'e' || c == 'E' || c == 'd' || c == 'D') fraction = true;
    // A comma is dropped only when it stands before any point or exponent letter and between two
    // digits: "1,234.5" gives 1234.5, while "1,,2" and "1.2,3" keep their commas and fail.
    if (c == ',' && !fraction && i > 0 && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i - 1])) &&
        std::isdigit(static_cast<unsigned char>(s[i + 1])))
      continue;
    kept += c;
  }
  return TryParseNumber(kept, out);
}

double TextToDouble(std::string_view text) {
  double v;
  // Anything TryParseNumber rejects raises the type-mismatch error, so a bad text never returns a
  // value.
  if (!TryParseNumber(text, v)) Raise(err::TypeMismatch);
  return v;
}

std::string UCase(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}
std::string LCase(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}
bool EqualsNoCase(std::string_view a, std::string_view b) {
  // Compares byte by byte after tolower, so only texts of equal length can match.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}
std::string Trim(std::string_view s) {
  size_t b = s.find_first_not_of(' ');
  // An empty or all-space text gives an empty string.
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(' ');
  return std::string(s.substr(b, e - b + 1));
}

}  // namespace rt
