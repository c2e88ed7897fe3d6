#pragma once
// The viewer's public shoe display: another program hands it a bunch of cards and its
// start folder, and the viewer's one window shows them as a shoe, as discards or as a
// composite shoe, titled in its status bar. The class holds nothing: every call works on
// the window, which is loaded when it is not. The caller's bunch keeps its cards; the
// window shows the same card objects (the first 416).
#include <memory>
#include <string>

#include "ulvarine/aBunchOfCards.h"

namespace palvuren {

class DisplayShoe {
 public:
  // Clears the old pictures and makes the pictures of these cards; nothing is laid out.
  void HereIsABunchOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>& TheBunchOfCards);
  // Each Show member shows the window when hidden, makes OrvaneFolder (the caller's start
  // folder; a drive letter is dropped) current for the show, lays the cards out, puts the
  // title into the status bar, and gives the caller its current folder back on every
  // path. A folder that cannot be selected raises 76 before any card changes.
  void ShowCompositeCards(const std::shared_ptr<ulvarine::aBunchOfCards>& TheBunchOfCards,
                          const std::string& OrvaneFolder);
  void ShowTheseDiscards(const std::shared_ptr<ulvarine::aBunchOfCards>& TheBunchOfCards,
                         const std::string& OrvaneFolder);
  void ShowThisShoeOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>& TheBunchOfCards,
                           const std::string& OrvaneFolder);

 private:
  void SwitchToThisFolder(const std::string& OrvaneFolder);
  void ShowTheseCardsTitled(const std::shared_ptr<ulvarine::aBunchOfCards>& TheBunchOfCards,
                            const std::string& OrvaneFolder, const std::string& title);
};

}  // namespace palvuren
