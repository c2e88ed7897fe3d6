#pragma once
// The strategies library's shared state and the host's handles on it: the services the
// host hands in, the strategy INI object, the resident playing strategies and a small
// integer stack. One per process; the process reset gives a freshly loaded library.
#include <cstdint>
#include <memory>

#include "pellarow/StrategyObject.h"
#include "quillane/theStrategyINIFile.h"
#include "rt/array.h"
#include "wystrel/FileControl.h"
#include "wystrel/FileIoObject.h"
#include "wystrel/SoftwareSettings.h"

namespace pellarow {

struct StratEntry {
  int16_t StrategyIndex = 0;
  int16_t UserCount = 0;
};

struct CardPredictionLikelihood {
  int16_t ALowCard = 0;
  int16_t AMidCard = 0;
  int16_t AHighCard = 0;
};

class DLLGoodies {
 public:
  void ConditionallyLoadStrategy(int16_t StrategyType);
  void HereIsAStrategiesDLL_FileIO(const std::shared_ptr<wystrel::FileIoObject>& FileIOObject);
  void HereIsAStrategiesDLL_FileSystem(const std::shared_ptr<wystrel::FileControl>& FileSystemObject);
  void HereIsAStrategiesDLL_OPSettings(const std::shared_ptr<wystrel::SoftwareSettings>& OPSettings);
  void InitializeStrategiesDLLWith(const std::shared_ptr<wystrel::FileIoObject>& FileIOObject,
                                   const std::shared_ptr<wystrel::FileControl>& FileSystemObject,
                                   const std::shared_ptr<wystrel::SoftwareSettings>& OPSettings);
  int16_t LoadPlayingStrategy(int16_t StrategyType);
  std::shared_ptr<quillane::theStrategyINIFile> StrategyINIFile() const;
  void TerminateStrategiesDLL();
};

class Mode6Wrappers {
 public:
  void CreateBettingStrategyObjects() {}
  void CreatePlayingStrategyObjects();
  std::shared_ptr<StrategyObject> BettingStrategyObject(int16_t BettingStrategyID) const {
    (void)BettingStrategyID;
    return nullptr;
  }
  std::shared_ptr<StrategyObject> PlayingStrategyObject(int16_t PlayingStrategyID) const;
};

class TriPointStrategy {
 public:
  int16_t PlayWCBTripoint() { return 0; }
};

class QuorlStrategies {
 public:
  int16_t PlayQuorlThirdBase() { return 0; }
};

// Public classes of the library without members.
class StrategyControlData {};
class BettingStrategyDefs {};
class PlayingStrategyDefs {};
class OccuranceDescriptor {};
class anArrayOfODEs {};
class Strategy_Constants {};
class StrategyDefGoodies {};

namespace detail {

struct Library {
  std::shared_ptr<wystrel::FileIoObject> HostFileIoObject;
  std::shared_ptr<wystrel::FileControl> HostFileControl;
  std::shared_ptr<wystrel::SoftwareSettings> HostSettings;
  std::shared_ptr<quillane::theStrategyINIFile> StrategyINI;
  std::shared_ptr<wystrel::FileIoObject> OwnFileIo;  // extension and name helpers
  rt::Array<std::shared_ptr<StrategyObject>> ResidentStrategyObjects;
  rt::Array<StratEntry> StrategySlots;
  bool ArraysAreSized = false;
  int16_t stack[101] = {};
  int16_t depth = 0;
  int32_t databaseReads = 0;  // strategy records read from the database
};

// The library, started on first use (channel 1 reserved, placeholders made).
Library& Lib();
void SizeTheArrays();
// Loads strategy s into ResidentStrategyObjects(s) from the database.
void LoadStrategy(int16_t s);
// The integer stack: at most 100 values; a 101st push raises 9, a pop of the empty
// stack gives 0.
void Push(int16_t v);
int16_t Pop();
void PushAndSet(int16_t& target, int16_t v);
int16_t StackDepth();
// The library's own file object (made on first use).
wystrel::FileIoObject& OwnFileIo();

}  // namespace detail

}  // namespace pellarow
