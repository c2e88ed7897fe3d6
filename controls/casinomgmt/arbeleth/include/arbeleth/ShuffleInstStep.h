#pragma once
// One step of a shuffle instruction, the casino management library's own control offered
// here too.
#include "draventh/ShuffleInstStep.h"

namespace arbeleth {

using draventh::ShuffleInstStep;

}  // namespace arbeleth
