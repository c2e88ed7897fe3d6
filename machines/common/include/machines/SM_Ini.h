#pragma once
// The box shufflers' parameters file: ShuffleMachines.Ini in the folder current when the
// object is made, section "BOX Parameters", keys "IntertwineFactor", "ShuffleRepetitions"
// and "UnShuffledClump". The object reads the three values when it is made and writes all
// three back when it ends, so every box leaves the file behind.
#include <cstdint>
#include <string>

#include "machines/Types.h"

namespace machines {

// Written once for both machine libraries; Library is the carrying library's traits (its
// clump type). Each library derives its SM_Ini from this and instantiates it in its own
// sources.
template <class Library>
class BasicSM_Ini {
 public:
  using ClumpType = typename Library::SMBoxUnshuffledClumpPossibilities;

  // Reads the values; a missing file, section or key reads 0, text that starts with no
  // number 0, a fraction is rounded (halves to even), and a value beyond 32 bits raises 6.
  BasicSM_Ini();
  // Writes the three values as decimal text, creating the file and the section when they
  // are missing; a write that fails goes unnoticed.
  ~BasicSM_Ini();
  BasicSM_Ini(const BasicSM_Ini&) = delete;
  BasicSM_Ini& operator=(const BasicSM_Ini&) = delete;

  // The lets only store; the file is written when the object ends.
  SMBoxTypesOfIntertwine IntertwineFactor() const { return intertwineFactor_; }
  void IntertwineFactor(SMBoxTypesOfIntertwine v) { intertwineFactor_ = v; }
  // The first call fixes the path (the current folder's ShuffleMachines.Ini) and the
  // section; later calls change nothing.
  void OpenTheIniFile();
  SMBoxShuffleRepetitions ShuffleRepetitions() const { return shuffleRepetitions_; }
  void ShuffleRepetitions(SMBoxShuffleRepetitions v) { shuffleRepetitions_ = v; }
  ClumpType unShuffledClump() const { return unShuffledClump_; }
  void unShuffledClump(ClumpType v) { unShuffledClump_ = v; }

 private:
  int32_t ReadNumber(const char* key);
  void WriteNumber(const char* key, int32_t value);

  std::string path_;
  std::string section_;
  SMBoxTypesOfIntertwine intertwineFactor_{};
  SMBoxShuffleRepetitions shuffleRepetitions_{};
  ClumpType unShuffledClump_{};
  std::string buffer_;  // the fixed-length text the profile reads go into
  int32_t lastResult_ = 0;  // kept, never acted on
};

}  // namespace machines
