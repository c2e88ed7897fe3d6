#pragma once
// The profile functions: settings files ("INI" files) of [section] headers and key=value
// lines, read and written as the platform's private-profile calls do. The file name is a
// path as the libraries write it (see rt::ResolvePath).
//
// Reading: sections and keys are matched regardless of case, with blanks around them
// ignored; the first section of a name and the first key of a name in it count. A value
// is the text after the first "=", leading blanks and tabs dropped and trailing blanks
// kept. Lines starting with ";" are comments; a line that is neither a header nor holds
// an "=" carries nothing. A missing file, section or key gives the default. Nothing is
// ever reported: the functions raise no error.
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// Copies the value of KeyName in section AppName (or Default when there is none) into
// ReturnedString, used as a fixed-length text of Size characters: at most Size - 1
// characters are copied, followed by a zero character; what the buffer held behind that
// stays (the buffer is first lengthened with zero characters to Size when shorter).
// Returns the number of characters copied; a Size of 0 or less copies nothing.
int32_t GetPrivateProfileString(std::string_view AppName, std::string_view KeyName, std::string_view Default,
                                std::string& ReturnedString, int32_t Size, std::string_view FileName);

// The whole number at the start of the value (blanks, then an optional sign and decimal
// digits; no digits reads 0; wraps at 32 bits); Default when the key is missing or empty.
int32_t GetPrivateProfileInt(std::string_view AppName, std::string_view KeyName, int32_t Default,
                             std::string_view FileName);

// Sets KeyName in section AppName to String: an existing key's line is replaced in its
// place, a new key goes after the section's last line, a new section (and a new file) is
// added at the end; every other line stays as it was. False, with the file unchanged, when
// the file cannot be read or written, or when a name or the value would not read back
// (a line break or zero character in any of them; a key holding "=" or starting with
// "[" or ";").
bool WritePrivateProfileString(std::string_view AppName, std::string_view KeyName, std::string_view String,
                               std::string_view FileName);

}  // namespace rt
