#pragma once
// Texts of the libraries are Windows-1252 bytes; Qt speaks Unicode. These convert at
// the edge between the two.
#include <QString>
#include <string>
#include <string_view>

namespace forms {

QString FromWindows1252(std::string_view bytes);
// Characters that Windows-1252 cannot hold become "?".
std::string ToWindows1252(const QString& text);

// The same two conversions under the short names the controls use.
inline QString ToQString(std::string_view bytes) { return FromWindows1252(bytes); }
inline std::string FromQString(const QString& text) { return ToWindows1252(text); }

}  // namespace forms
