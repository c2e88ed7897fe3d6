/*
 * Hands the base buffer the accessor to the library's random source, not a source itself.
 */
#include "yaskarel/aPickBuffer.h"

#include "library.h"

namespace yaskarel {

aPickBuffer::aPickBuffer() : PickBuffer(&detail::Random) {}

}  // namespace yaskarel
