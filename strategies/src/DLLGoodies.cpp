/*
 * Keeps the library's process-wide state: host services, the strategy INI object, the resident
 * strategy objects with their slots, and a small int16 stack. Lib() builds that state on first use
 * with placeholder settings. InitializeStrategiesDLLWith then installs the host's file I/O, file
 * control and settings, hands the file system to the INI object and sizes the two arrays, which
 * the load and slot lookups index. TerminateStrategiesDLL drops the host objects and, once the
 * arrays are sized, every resident strategy object.
 */
#include "pellarow/DLLGoodies.h"

#include <algorithm>

#include "rt/arith.h"
#include "rt/channel.h"
#include "rt/error.h"
#include "rt/state.h"
#include "library.h"

namespace pellarow {

namespace detail {

// There is one LibraryState per process, obtained through rt::ProcessState, and every accessor in
// the library goes through it.
LibraryState& State() { return rt::ProcessState<LibraryState>(); }

namespace {
// Runs only on the first Lib() call. It reserves channel 1 and creates the Library with
// placeholder SoftwareSettings and an INI object. HostFileIoObject and HostFileControl stay empty,
// and both arrays stay unsized until InitializeStrategiesDLLWith.
Library& Load(LibraryState& s) {
  // The library's load: channel 1 is its own; placeholder settings and the strategy INI
  // object are made, no host services yet, arrays not sized.
  rt::ReserveFixedChannel(1);
  s.lib = std::make_unique<Library>();
  s.lib->HostSettings = std::make_shared<wystrel::SoftwareSettings>();
  s.lib->StrategyINI = std::make_shared<quillane::theStrategyINIFile>();
  return *s.lib;
}
}  // namespace

Library& Lib() {
  LibraryState& s = State();
  if (s.lib) [[likely]]
    return *s.lib;
  return Load(s);
}

void SizeTheArrays() {
  Library& lib = Lib();
  const wystrel::SoftwareSettings& settings = rt::Need(lib.HostSettings);
  // Each array starts at 0 and never ends below a fixed floor: 30 resident strategies give 0..55,
  // and 60 give 0..60. So index 49, which PerfectPlayer reads, exists after any sizing.
  const int16_t n = std::max<int16_t>(settings.ResidentStrategies(), 55);
  lib.ResidentStrategyObjects.ReDim({{0, n}});
  const int16_t m = std::max<int16_t>(settings.MaxPlayingStrategies(), 48);
  lib.StrategySlots.ReDim({{0, m}});
}

// Replaces whatever object sat at s. The ID is set before InputSDTData because that read takes its
// record number from the ID and raises below 1. The object is stored first, so a read that raises
// leaves the new, unread object in the array.
void LoadStrategy(int16_t s) {
  Library& lib = Lib();
  auto strategy = std::make_shared<StrategyObject>();
  lib.ResidentStrategyObjects(s) = strategy;
  strategy->StrategyID(s);
  strategy->InputSDTData();
}

// The stack fills from index 1 upward, so depth 0 means empty; a push at depth 100 raises instead
// of writing.
void Push(int16_t v) {
  Library& lib = Lib();
  if (lib.depth >= 100) rt::Raise(rt::err::SubscriptOutOfRange);
  lib.stack[++lib.depth] = v;
}

int16_t Pop() {
  Library& lib = Lib();
  // Popping an empty stack yields 0 and leaves the depth at 0.
  if (lib.depth < 1) return 0;
  return lib.stack[lib.depth--];
}

void PushAndSet(int16_t& target, int16_t v) {
  Push(target);
  target = v;
}

int16_t StackDepth() { return Lib().depth; }

wystrel::FileIoObject& OwnFileIo() {
  Library& lib = Lib();
  if (!lib.OwnFileIo) lib.OwnFileIo = std::make_shared<wystrel::FileIoObject>();
  return *lib.OwnFileIo;
}

}  // namespace detail

// A StrategyType below 1 is ignored. Only an unused slot (UserCount 0) loads: it gets a fresh
// resident object at the same index, records that index and counts one user. A slot already in use
// is left as it is, count included.
void DLLGoodies::ConditionallyLoadStrategy(int16_t StrategyType) {
  if (StrategyType < 1) return;
  detail::Library& lib = detail::Lib();
  StratEntry& slot = lib.StrategySlots(StrategyType);
  if (slot.UserCount == 0) {
    detail::LoadStrategy(StrategyType);
    slot.StrategyIndex = StrategyType;
    lib.ResidentStrategyObjects(StrategyType)->PlayingStrategyIs(StrategyType);
    slot.UserCount = rt::Add16(slot.UserCount, 1);
  }
}

void DLLGoodies::HereIsAStrategiesDLL_FileIO(const std::shared_ptr<wystrel::FileIoObject>& FileIOObject) {
  detail::Lib().HostFileIoObject = FileIOObject;
}

void DLLGoodies::HereIsAStrategiesDLL_FileSystem(const std::shared_ptr<wystrel::FileControl>& FileSystemObject) {
  detail::Lib().HostFileControl = FileSystemObject;
}

void DLLGoodies::HereIsAStrategiesDLL_OPSettings(const std::shared_ptr<wystrel::SoftwareSettings>& OPSettings) {
  detail::Lib().HostSettings = OPSettings;
}

// The host objects are stored before the INI object and the arrays are set up, because
// SizeTheArrays reads HostSettings. ArraysAreSized is set last, so a raise while sizing leaves it
// false and TerminateStrategiesDLL skips the array.
void DLLGoodies::InitializeStrategiesDLLWith(const std::shared_ptr<wystrel::FileIoObject>& FileIOObject,
                                             const std::shared_ptr<wystrel::FileControl>& FileSystemObject,
                                             const std::shared_ptr<wystrel::SoftwareSettings>& OPSettings) {
  detail::Library& lib = detail::Lib();
  lib.HostFileIoObject = FileIOObject;
  lib.HostFileControl = FileSystemObject;
  lib.HostSettings = OPSettings;
  rt::Need(lib.StrategyINI).HereIsAFileSystem(FileSystemObject);
  detail::SizeTheArrays();
  lib.ArraysAreSized = true;
}

int16_t DLLGoodies::LoadPlayingStrategy(int16_t StrategyType) {
  detail::LoadStrategy(StrategyType);
  return 0;
}

std::shared_ptr<quillane::theStrategyINIFile> DLLGoodies::StrategyINIFile() const { return detail::Lib().StrategyINI; }

// Resident objects are released across the array's whole bound range, and only if it was sized.
// StrategySlots and the stack keep their contents.
void DLLGoodies::TerminateStrategiesDLL() {
  detail::Library& lib = detail::Lib();
  lib.HostFileIoObject.reset();
  lib.HostFileControl.reset();
  lib.StrategyINI.reset();
  lib.HostSettings.reset();
  if (lib.ArraysAreSized) {
    for (int32_t i = lib.ResidentStrategyObjects.LBound(); i <= lib.ResidentStrategyObjects.UBound(); ++i)
      lib.ResidentStrategyObjects(i).reset();
  }
}

void Mode6Wrappers::CreatePlayingStrategyObjects() { detail::SizeTheArrays(); }

// The playing ID selects a slot, and that slot's StrategyIndex selects the resident object.
std::shared_ptr<StrategyObject> Mode6Wrappers::PlayingStrategyObject(int16_t PlayingStrategyID) const {
  detail::Library& lib = detail::Lib();
  return lib.ResidentStrategyObjects(lib.StrategySlots(PlayingStrategyID).StrategyIndex);
}

}  // namespace pellarow
