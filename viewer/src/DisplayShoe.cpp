/*
 * Shows a bunch of cards in the shared viewer window under a title. Each Show method goes through
 * ShowTheseCardsTitled, which changes into the given folder, shows the viewer, empties the old
 * card places, fills them from the bunch, lays them out and writes the title into the status bar.
 * Whether it ends normally or by an error, the caller's folder is made current again.
 */
#include "palvuren/DisplayShoe.h"

#include <filesystem>

#include "palvuren/ShoeViewer.h"
#include "rt/error.h"
#include "rt/path.h"

namespace palvuren {

void DisplayShoe::HereIsABunchOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>& TheBunchOfCards) {
  rt::Need(TheBunchOfCards);
  ShoeViewer& viewer = TheShoeViewer();
  // Unloading first means every place is added anew as a hidden copy of the template. It also
  // shows the loading label and bumps the grid generation, so a layout still running stops at its
  // next check.
  viewer.UnloadAnyOldDisplayCards();
  viewer.HereIsABunchOfCards(TheBunchOfCards);
}

void DisplayShoe::ShowCompositeCards(const std::shared_ptr<ulvarine::aBunchOfCards>& TheBunchOfCards,
                                     const std::string& OrvaneFolder) {
  ShowTheseCardsTitled(TheBunchOfCards, OrvaneFolder, "Composite Shoe");
}

void DisplayShoe::ShowTheseDiscards(const std::shared_ptr<ulvarine::aBunchOfCards>& TheBunchOfCards,
                                    const std::string& OrvaneFolder) {
  ShowTheseCardsTitled(TheBunchOfCards, OrvaneFolder, "Discards");
}

void DisplayShoe::ShowThisShoeOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>& TheBunchOfCards,
                                      const std::string& OrvaneFolder) {
  ShowTheseCardsTitled(TheBunchOfCards, OrvaneFolder, "Shoe Cards");
}

void DisplayShoe::SwitchToThisFolder(const std::string& OrvaneFolder) {
  // The run time drops the drive letter.
  rt::ChDir(OrvaneFolder);
}

void DisplayShoe::ShowTheseCardsTitled(const std::shared_ptr<ulvarine::aBunchOfCards>& TheBunchOfCards,
                                       const std::string& OrvaneFolder, const std::string& title) {
  rt::Need(TheBunchOfCards);
  // The caller gets its own folder back however the show ends.
  struct Back {
    std::filesystem::path folder = rt::CurDir();
    ~Back() {
      try {
        rt::ChDir(folder.string());
      } catch (const rt::RuntimeError&) {
        // The caller's folder went away meanwhile.
      }
    }
  } back;
  // This must come before HereIsABunchOfCards, which changes into the Stuff folder under whatever
  // folder is current. A missing folder raises here, and Back restores the caller's folder.
  SwitchToThisFolder(OrvaneFolder);
  ShoeViewer& viewer = TheShoeViewer();
  if (!viewer.isVisible()) viewer.show();
  HereIsABunchOfCards(TheBunchOfCards);
  // The title is written after the layout because DisplayCardsFileName also clears the descriptor
  // panel.
  viewer.ShowOrvaneCards();
  viewer.DisplayCardsFileName(title);
}

}  // namespace palvuren
