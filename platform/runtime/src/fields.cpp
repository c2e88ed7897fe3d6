/*
 * Helpers for dumping record fields as text. SplitFieldList turns a comma list of field
 * expressions into bare field names, and DumpOut::Line appends one line per field at a running
 * offset. DumpNumber, DumpText and DumpVariant give each value's text.
 */
#include "rt/fields.h"

#include <cctype>
#include <cstdio>

#include "rt/error.h"

namespace rt::detail {

// Commas inside () or <> do not split. For example, "a, wrap<int>(b_c), d" gives "a", "b_c" and
// "d". A trailing comma or ",," yields an empty name.
std::vector<std::string_view> SplitFieldList(std::string_view list) {
  std::vector<std::string_view> names;
  int depth = 0;
  size_t start = 0;
  auto finish = [&](size_t end) {
    std::string_view item = list.substr(start, end - start);
    // The last identifier of the item: the field itself, or the one an adaptor wraps.
    size_t e = item.size();
    while (e > 0 && !(std::isalnum(static_cast<unsigned char>(item[e - 1])) || item[e - 1] == '_')) --e;
    size_t b = e;
    while (b > 0 && (std::isalnum(static_cast<unsigned char>(item[b - 1])) || item[b - 1] == '_')) --b;
    names.push_back(item.substr(b, e - b));
  };
  for (size_t i = 0; i < list.size(); ++i) {
    const char c = list[i];
    if (c == '(' || c == '<') ++depth;
    else if (c == ')' || c == '>') --depth;
    else if (c == ',' && depth == 0) {
      finish(i);
      start = i + 1;
    }
  }
  // An empty list yields no names rather than one empty name.
  if (!list.empty()) finish(list.size());
  return names;
}

void DumpOut::Line(const std::string& name, std::string_view value, size_t size) {
  char at[16];
  // The offset is right-aligned in six columns, as in "     0 x = 1", and then advanced by the
  // field's size.
  std::snprintf(at, sizeof at, "%6zu ", offset);
  text += at;
  text += name;
  text += " = ";
  text += value;
  text += '\n';
  offset += size;
}

namespace {
template <class F>
std::string Shortest(F v) {
  char buf[64];
  // to_chars with no format gives the shortest text that reads back to the same value.
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
}  // namespace

std::string DumpNumber(float v) { return Shortest(v); }
std::string DumpNumber(double v) { return Shortest(v); }
std::string DumpNumber(int64_t v) { return std::to_string(v); }

std::string DumpText(std::string_view s) {
  std::string out = "\"";
  for (const char c : s) {
    const auto u = static_cast<unsigned char>(c);
    // Control characters, bytes 0x7F and above, quotes and backslashes become \xHH, so a"b dumps
    // as "a\x22b".
    if (u < 0x20 || u >= 0x7F || c == '"' || c == '\\') {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\x%02X", u);
      out += esc;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

void RaiseTypeMismatch() { Raise(err::TypeMismatch); }

std::string DumpVariant(const Variant& v) {
  const int16_t type = static_cast<int16_t>(v.Type());
  std::string out = "(";
  out += std::to_string(type);
  out += ')';
  // Output is the type number in parentheses, then the quoted text unless the value is Empty or
  // Null. A value whose ToText raises a RuntimeError shows only the type.
  if (v.Type() != VarType::Empty && v.Type() != VarType::Null) {
    try {
      const std::string text = DumpText(v.ToText());
      out += ' ';
      out += text;
    } catch (const RuntimeError&) {
    }
  }
  return out;
}

}  // namespace rt::detail
