#pragma once
// The run time's writers of a whole file, for the tests that try every one of them.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "rt/channel.h"
#include "rt/error.h"
#include "rt/profile.h"
#include "rt/safesave.h"

namespace rt::testing {

inline std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// A writer of the run time, saving "new" over its file (a file of 8 bytes or more).
struct Writer {
  const char* name;
  std::function<void()> save;
};

inline std::vector<Writer> Writers(const std::string& file = "f.bin") {
  return {
      {"SaveFileSafely", [file] { SaveFileSafely(file, std::string_view("new")); }},
      {"SafeSaveChannel",
       [file] {
         SafeSaveChannel save(file, 5);
         Put(5, Bytes("new"));
         save.Commit();
       }},
      {"RewriteSafely",
       [file] {
         ScopedChannel channel(file, 5, OpenMode::Binary);
         RewriteSafely(5, [] { Put(5, Bytes("new")); });
       }},
      {"UpdateFileSafely",
       [file] {
         UpdateFileSafely(file, 5, OpenMode::Binary, 0, [] {
           Put(5, Bytes("new"), 1);
           Seek(5, 4);
           Truncate(5);
         });
       }},
      {"UpdateFilePartSafely", [file] { UpdateFilePartSafely(file, 5, 1, Bytes("new")); }},
      {"WritePrivateProfileString",
       [file] {
         if (!WritePrivateProfileString("S", "K", "new", file)) Raise(err::PermissionDenied);
       }},
  };
}

}  // namespace rt::testing
