/*
 * Reserves both fixed channels at most once: the static's initialiser runs on the first call only.
 */
#include "library.h"

#include "rt/channel.h"

namespace draventh::detail {

void ReserveFixedChannels() {
  static const bool reserved = [] {
    rt::ReserveFixedChannel(kIndexChannel);
    rt::ReserveFixedChannel(kDataChannel);
    return true;
  }();
  (void)reserved;
}

}  // namespace draventh::detail
