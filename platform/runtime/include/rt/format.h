#pragma once
// Number formatting with digit patterns, and the text-to-number conversions.
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// Formats a number with a digit pattern as the forms run time does:
//  "0" a digit that is always shown, "#" a digit shown only when significant,
//  "." the decimal point, "," thousands grouping, "%" multiplies by 100 and shows "%";
//  other characters are copied as they stand. Rounds halves away from zero.
//  Examples: Format(0, "##") == "", Format(-5, "000") == "-005", Format(0, "##%") == "%".
std::string Format(double value, std::string_view pattern);

// The decimal text of a whole number, without blanks.
std::string Str(int64_t value);
// The platform's own number text: a leading blank where a negative number has its sign
// (" 7", " 0", "-7").
std::string SignedStr(int64_t value);

// Val: reads the leading number of a text, skipping blanks, tabs and line feeds
// anywhere; stops at the first character that cannot continue it; "" gives 0.
// Understands a sign, a decimal point, an exponent and the &H and &O prefixes.
double Val(std::string_view text);

// Strict conversion of a whole text to a number, as a conversion of text to a number
// type does: leading and trailing blanks allowed; returns false for no number.
bool TryParseNumber(std::string_view text, double& out);

// The same, with thousands separators allowed among the whole digits ("2,500", "1,234.5"),
// as a conversion of text to a number accepts them.
bool TryParseGroupedNumber(std::string_view text, double& out);

// Text to number or error 13 (type mismatch).
double TextToDouble(std::string_view text);

// Upper and lower case of single-byte text (ASCII letters only).
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);
// Text without leading and trailing blanks (space characters only).
std::string Trim(std::string_view s);

}  // namespace rt
