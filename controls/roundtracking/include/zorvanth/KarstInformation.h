#pragma once
// Opens the library's count-graph window for a client: hands it a bunch of cards and shows
// it modeless, and passes three display flags through. Keeps no state: every object works
// on the one window, which the first member that needs it loads (hidden).
#include <memory>

#include "rt/variant.h"
#include "ulvarine/aBunchOfCards.h"

namespace zorvanth {

class KarstInformation {
 public:
  bool KarstCardCountListEnableability() const;
  void KarstCardCountListEnableability(bool v);
  bool KarstCardCountListVisibility() const;
  void KarstCardCountListVisibility(bool v);
  // Graphs the bunch in the window, then shows it modeless with no owner; empty result.
  // An error of the graph reaches the caller and the window is not shown.
  rt::Variant PopupKarstInformationScreen(const std::shared_ptr<ulvarine::aBunchOfCards>& withTheseCards);
  bool KarstscrollCursorVisibility() const;
  void KarstscrollCursorVisibility(bool v);
};

}  // namespace zorvanth
