// The continuous machines' state-file reload on arbitrary bytes, shared by the two fuzz
// targets: a record whose counts do not fit raises 9 and adds nothing; any other record
// is taken whole, and a snapshot of the result reloads into a new machine unchanged.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "rt/error.h"
#include "rt/path.h"
#include "rt/state.h"
#include "rt/testing/scratch.h"

namespace machine_fuzz {

namespace fs = std::filesystem;

// The input's folder, the process's scratch start folder, with its ShuffleMachines folder.
inline const fs::path& Folder() {
  static const fs::path& folder = []() -> const fs::path& {
    const auto& start = rt::testing::ProcessStartFolder("fuzz-machines");
    start.MakeFolder("ShuffleMachines");
    return start.Path();
  }();
  return folder;
}

inline std::vector<uint8_t> Record(const fs::path& file, int32_t number, size_t length) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t at = static_cast<size_t>(number - 1) * length;
  if (all.size() < at + length) std::abort();
  return {all.begin() + static_cast<std::ptrdiff_t>(at), all.begin() + static_cast<std::ptrdiff_t>(at + length)};
}

// Machine: the machine class; reload(m, n) and snapshot(m, n) call its state-file members.
template <class Machine, class Reload, class Snapshot>
void Run(const uint8_t* data, size_t size, const char* fileName, size_t recordLength, Reload reload,
         Snapshot snapshot) {
  rt::ResetProcessState();
  rt::SetStartFolder(Folder());
  const fs::path file = Folder() / "ShuffleMachines" / fileName;
  for (int32_t record = 1; record <= 2; ++record) {
    {
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Machine machine;
    try {
      reload(machine, record);
    } catch (const rt::RuntimeError& e) {
      if (e.Number() != rt::err::SubscriptOutOfRange || machine.ShuffleMachineHasCards()) std::abort();
      continue;
    }
    // What was taken is written back and read into a new machine, which then writes the
    // same record.
    const int32_t first = static_cast<int32_t>(size / recordLength) + 3;
    snapshot(machine, first);
    Machine again;
    reload(again, first);
    snapshot(again, first + 1);
    auto a = Record(file, first, recordLength);
    auto b = Record(file, first + 1, recordLength);
    for (size_t i = 0; i < 4; ++i) a[i] = b[i] = 0;  // the record numbers differ
    if (a != b) std::abort();
  }
}

}  // namespace machine_fuzz
