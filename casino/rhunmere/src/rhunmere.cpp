// The library's classes are defined in their headers; this unit gives the shared library
// its one object file.
#include "rhunmere/rhunmere.h"
