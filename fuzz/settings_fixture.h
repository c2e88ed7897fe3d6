#pragma once
// A start folder of the fuzz target's own whose Settings.Bjf gives scrambled names the
// installation key 3, made once per process.
#include <string>
#include <vector>

#include "rt/fields.h"
#include "rt/testing/scratch.h"
#include "wystrel/OpSettings.h"

inline void StartFolderWithScrambleKey(const char* name) {
  static const bool ready = [name] {
    const auto& start = rt::testing::ProcessStartFolder(name);
    wystrel::OpSettings s;
    s.EncryptionKey = 3;
    std::vector<uint8_t> bytes = rt::Encode(s);
    start.WriteFile("Settings.Bjf", std::string(bytes.begin(), bytes.end()));
    return true;
  }();
  (void)ready;
}
