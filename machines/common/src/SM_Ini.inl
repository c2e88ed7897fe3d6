// The parameters file's members, instantiated by each machine library for itself.
#include "machines/SM_Ini.h"
#include "rt/arith.h"
#include "rt/format.h"
#include "rt/path.h"
#include "rt/profile.h"

namespace machines {

namespace detail {
// Holds every value the boxes use, with room to spare.
inline constexpr int32_t kProfileBufferLength = 128;
inline constexpr const char* kIntertwineKey = "IntertwineFactor";
inline constexpr const char* kRepetitionsKey = "ShuffleRepetitions";
inline constexpr const char* kClumpKey = "UnShuffledClump";
}  // namespace detail

template <class Library>
BasicSM_Ini<Library>::BasicSM_Ini() : buffer_(detail::kProfileBufferLength, '\0') {
  OpenTheIniFile();
  intertwineFactor_ = static_cast<SMBoxTypesOfIntertwine>(ReadNumber(detail::kIntertwineKey));
  shuffleRepetitions_ = static_cast<SMBoxShuffleRepetitions>(ReadNumber(detail::kRepetitionsKey));
  unShuffledClump_ = static_cast<ClumpType>(ReadNumber(detail::kClumpKey));
}

template <class Library>
BasicSM_Ini<Library>::~BasicSM_Ini() {
  try {
    OpenTheIniFile();
    WriteNumber(detail::kIntertwineKey, static_cast<int32_t>(intertwineFactor_));
    WriteNumber(detail::kRepetitionsKey, static_cast<int32_t>(shuffleRepetitions_));
    WriteNumber(detail::kClumpKey, static_cast<int32_t>(unShuffledClump_));
  } catch (...) {
    // An object that ends reports nothing.
  }
}

template <class Library>
void BasicSM_Ini<Library>::OpenTheIniFile() {
  if (!path_.empty()) return;
  path_ = rt::CurDir().string() + "\\" + "ShuffleMachines.Ini";
  section_ = "BOX Parameters";
}

template <class Library>
int32_t BasicSM_Ini<Library>::ReadNumber(const char* key) {
  lastResult_ = rt::GetPrivateProfileString(section_, key, "0", buffer_, detail::kProfileBufferLength, path_);
  return rt::CLng(rt::Val(std::string_view(buffer_).substr(0, static_cast<size_t>(lastResult_))));
}

template <class Library>
void BasicSM_Ini<Library>::WriteNumber(const char* key, int32_t value) {
  lastResult_ = rt::WritePrivateProfileString(section_, key, rt::Str(value), path_) ? 1 : 0;
}

}  // namespace machines
