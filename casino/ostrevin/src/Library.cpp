/*
 * Reserves each named disk channel with rt::ReserveFixedChannel on the first call of its accessor,
 * through a function-local static. Every later call returns that same number.
 */
#include "Library.h"

#include "wystrel/Enumerations.h"

namespace ostrevin::detail {

namespace {
int16_t Reserved(wystrel::DiskFileChannelNumbers n) {
  const int16_t channel = wystrel::ChannelOf(n);
  rt::ReserveFixedChannel(channel);
  return channel;
}
}  // namespace

int16_t CasinoDataChannel() {
  static const int16_t channel = Reserved(wystrel::DiskFileChannelNumbers::CasinoData);
  return channel;
}

int16_t NameFileChannel() {
  static const int16_t channel = Reserved(wystrel::DiskFileChannelNumbers::NameFile);
  return channel;
}

}  // namespace ostrevin::detail
