// The library's own translation unit: the records and codecs are header-only so far.
#include "ostrevin/ostrevin.h"
