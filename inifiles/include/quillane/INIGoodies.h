#pragma once
// What every INI object of the library shares: the file system that names the user,
// drills and strategy INI files, the object counters, and the read buffer of the main and
// user INI classes. One of each per process; the process reset gives a freshly loaded
// library (a new file system, no counters, an empty buffer).
#include <cstdint>
#include <memory>
#include <string>

#include "wystrel/FileControl.h"

namespace quillane {

// The library's file system. Empty only after a strategy INI object ends or a host hands
// in an empty one; members that need it then raise 91.
std::shared_ptr<wystrel::FileControl>& INIFileSystem();

// Adds Amount to counter Index (1..5, else 9), making the counter on first use; a sum
// outside 16 bits raises 6 and leaves the counter.
void BumpINIObjectCounter(const int16_t& Index, const int16_t& Amount);
// The counter's value; 0 for one never bumped (9 outside 1..5).
int16_t INIObjectCounter(int16_t Index);

// The shared 128-character read buffer and the count of its last read or write.
std::string& INIReturnBuffer();
int16_t& INICharsRead();

}  // namespace quillane
