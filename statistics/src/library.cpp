/*
 * Helpers shared across the process: a one-time reservation of the save-file channel, and an OK
 * box.
 */
#include "library.h"

#include "lumarick/StrategyEvalObject.h"
#include "rt/channel.h"
#include "rt/msgbox.h"

namespace lumarick::detail {

void ReserveFixedChannels() {
  // A function-local static runs the reservation only once.
  static const bool reserved = [] {
    rt::ReserveFixedChannel(kStatisticsFileChannel);
    return true;
  }();
  (void)reserved;
}

void ShowOKBox(const std::string& text) { rt::MsgBox(text, rt::MsgButtons::OKOnly, rt::MsgIcon::None, "Lumarick"); }

}  // namespace lumarick::detail
