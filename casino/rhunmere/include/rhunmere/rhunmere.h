#pragma once
// The second casino library: the player hand, the table's audio-visual data, and the
// casino library's table under this library's name.
#include "ostrevin/aBlackjackTable.h"
#include "rhunmere/CasinoAVData.h"
#include "rhunmere/CasinoAVObjectData.h"
#include "rhunmere/PlayerHandObject.h"

namespace rhunmere {

// The table of the casino library itself, not a second copy.
using ostrevin::aBlackjackTable;

// Classes of the library's interface that have no members.
class BlackjackTableData {};
class ENVFileData {};

}  // namespace rhunmere
