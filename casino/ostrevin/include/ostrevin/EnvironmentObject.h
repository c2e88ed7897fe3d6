#pragma once
// The casino environment: the counters of a whole simulated casino, read and written as
// one 12-byte record at a channel position the caller chooses, and the list of the most
// recently used environment files, newest first.
#include <cstdint>
#include <string>

#include "ostrevin/RecordCodec.h"
#include "rt/collection.h"
#include "rt/variant.h"

namespace ostrevin {

enum class ENVFormatPossibilities : int32_t {
  CurrentCDFENVFormat = 8192005,
  PreviousCDFENVFormat = 100797,
};

// Declared by the library without members.
class ENVFileData final {};

// Six counters, 12 bytes on disk.
struct EnvironmentSpecs {
  int16_t MaxHands = 0;
  int16_t MaxTables = 0;
  int16_t TablesLeft = 0;
  int16_t MaxOccupancy = 0;
  int16_t MaxTableSeats = 0;
  int16_t PlayersInCasino = 0;
  RT_FIELDS(MaxHands, MaxTables, TablesLeft, MaxOccupancy, MaxTableSeats, PlayersInCasino)
  bool operator==(const EnvironmentSpecs&) const = default;
};

inline constexpr size_t kEnvironmentSpecsLength = 12;

// The counters are independent: nothing ties the tables left to the tables or the
// players to the occupancy, and the lets store what they are given.
class EnvironmentObject {
 public:
  // Adds to MaxOccupancy; beyond 16 bits raises 6 and keeps the counter.
  void BumpMaxOccupancy(int16_t AddTheseObjects);
  // Stays at 32767 once there.
  void BumpPlayersInCasino();
  void BumpTablesLeft();
  // Below -32768 raises 6 and keeps the counter.
  void DecrementPlayersInCasino();
  void DecrementTablesLeft();
  EnvironmentSpecs GiveMeYourData() const { return specs_; }
  void HereIsYourData(const EnvironmentSpecs& YourData) { specs_ = YourData; }
  // Reads the 12-byte record at the channel's current position; the caller opens,
  // positions and closes the channel. Fewer than 12 bytes left raises 62 with the
  // counters as they were.
  void LoadYourData(int16_t ThisFile);
  // Writes the 12-byte record at the channel's current position.
  void SaveYourData(int16_t ThisFile) const;

  int16_t MaxHands() const { return specs_.MaxHands; }
  void MaxHands(int16_t v) { specs_.MaxHands = v; }
  int16_t MaxOccupancy() const { return specs_.MaxOccupancy; }
  void MaxOccupancy(int16_t v) { specs_.MaxOccupancy = v; }
  int16_t MaxTables() const { return specs_.MaxTables; }
  void MaxTables(int16_t v) { specs_.MaxTables = v; }
  int16_t MaxTableSeats() const { return specs_.MaxTableSeats; }
  void MaxTableSeats(int16_t v) { specs_.MaxTableSeats = v; }
  int16_t PlayersInCasino() const { return specs_.PlayersInCasino; }
  void PlayersInCasino(int16_t v) { specs_.PlayersInCasino = v; }
  int16_t TablesLeft() const { return specs_.TablesLeft; }
  void TablesLeft(int16_t v) { specs_.TablesLeft = v; }

 private:
  EnvironmentSpecs specs_;
};

// The most recently used environment files, newest first, up to a capacity. Names
// match regardless of letter case; a name already held keeps its place.
class aListOfENVFiles {
 public:
  // The name at a position (1 = newest) as text; above the count an empty variant;
  // 0 or less raises 9.
  rt::Variant GiveMeThisFilename(int16_t FilenameIndex) const;
  // Puts a new name in front; when the list is then over capacity, the oldest name
  // goes (one at most), so with a capacity of 0 nothing stays.
  void HereIsAFileName(const std::string& newFileName);
  int16_t MaximumENVsAllowed() const { return maximum_; }
  // Lowering the capacity removes nothing until the next name.
  void MaximumENVsAllowed(int16_t v) { maximum_ = v; }
  // More than 32767 names raises 6.
  int16_t NumberOfENVFiles() const;

 private:
  rt::Collection<std::string> names_;
  int16_t maximum_ = 0;
};

}  // namespace ostrevin
