/*
 * Keeps an environment specs record whose counters change only through the shared MathSubs helper,
 * and reads and writes that record as one fixed-length block on a channel. Also keeps a capped
 * list of file names, each keyed by itself.
 */
#include "ostrevin/EnvironmentObject.h"

#include <array>

#include "ebbrith/MathSubs.h"
#include "rt/arith.h"
#include "rt/channel.h"
#include "rt/error.h"

namespace ostrevin {

namespace {
const ebbrith::MathSubs kMath;
}  // namespace

// ---------------------------------------------------------------- EnvironmentObject

void EnvironmentObject::BumpMaxOccupancy(int16_t AddTheseObjects) { kMath.Add(AddTheseObjects, specs_.MaxOccupancy); }
void EnvironmentObject::BumpPlayersInCasino() { kMath.Increment(specs_.PlayersInCasino); }
void EnvironmentObject::BumpTablesLeft() { kMath.Increment(specs_.TablesLeft); }
void EnvironmentObject::DecrementPlayersInCasino() { kMath.Decrement(specs_.PlayersInCasino); }
void EnvironmentObject::DecrementTablesLeft() { kMath.Decrement(specs_.TablesLeft); }

void EnvironmentObject::LoadYourData(int16_t ThisFile) {
  std::array<uint8_t, kEnvironmentSpecsLength> bytes{};
  rt::GetExact(ThisFile, bytes);  // 62 before anything is read when the file is short
  specs_ = Decode<EnvironmentSpecs>(bytes);
}

void EnvironmentObject::SaveYourData(int16_t ThisFile) const { rt::Put(ThisFile, Encode(specs_)); }

// ---------------------------------------------------------------- aListOfENVFiles

rt::Variant aListOfENVFiles::GiveMeThisFilename(int16_t FilenameIndex) const {
  // Only an index above the count is caught here, and it gives an empty Variant; an index equal to
  // the count returns the last name.
  if (FilenameIndex > names_.Count()) return rt::Variant();
  return rt::Variant(names_.Item(FilenameIndex));
}

void aListOfENVFiles::HereIsAFileName(const std::string& newFileName) {
  try {
    if (names_.Empty())
      names_.Add(newFileName, newFileName);
    else
      names_.Add(newFileName, newFileName, 1);
  } catch (const rt::RuntimeError& e) {
    // A name already in the list stays where it is and the count is unchanged; any other error is
    // rethrown.
    if (e.Number() != rt::err::DuplicateKey) throw;
  }
  // Every name after the first is added with a position argument of 1. When an add takes the count
  // past maximum_, the item at the last position is removed: with maximum_ 5 and a sixth new name,
  // the count returns to 5.
  if (names_.Count() > maximum_) names_.Remove(names_.Count());
}

int16_t aListOfENVFiles::NumberOfENVFiles() const { return rt::CheckInt16(names_.Count()); }

}  // namespace ostrevin
