#pragma once
// The viewer's test kit: a scratch start folder with DeckShoe and Stuff, scripted dialogs
// and boxes, cards made to order, and the window as loaded.
#include <gtest/gtest.h>

#include <QMenu>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "formstest.h"
#include "forms/image.h"
#include "forms/picture.h"
#include "forms/statusbar.h"
#include "palvuren/ShoeViewer.h"
#include "rt/commondialog.h"
#include "rt/msgbox.h"
#include "rt/screen.h"
#include "testfaces.h"
#include "testsupport.h"
#include "ulvarine/CardPersistence.h"
#include "ulvarine/aCardsFile.h"
#include "ulvarine/playCard.h"

namespace palvuren::testing {

// Card i of a bunch in deck order: ranks 1 to 13 of suits 1 to 4, again from the fifth
// deck on.
inline std::shared_ptr<ulvarine::playCard> Card(int i) {
  const int rank = (i - 1) % 13 + 1;
  const int suit = ((i - 1) / 13) % 4 + 1;
  auto c = std::make_shared<ulvarine::playCard>();
  c->RawValue(static_cast<int16_t>(100 * suit + rank));
  c->Suit(static_cast<int16_t>(suit));
  c->ActualValue(static_cast<int16_t>(rank > 10 ? 10 : rank));
  return c;
}

inline std::shared_ptr<ulvarine::aBunchOfCards> Cards(int n, int first = 1) {
  auto bunch = ulvarine::NewBunchOfCards();
  for (int i = first; i < first + n; ++i) bunch->HereIsACard(Card(i));
  return bunch;
}

inline std::vector<int16_t> Raws(const ulvarine::aBunchOfCards& bunch) {
  std::vector<int16_t> out;
  for (const auto& c : bunch.NewEnum()) out.push_back(c->RawValue());
  return out;
}

// Writes the cards as a .Cards file under the folder.
inline void WriteCardsFile(const std::filesystem::path& file, const std::shared_ptr<ulvarine::aBunchOfCards>& cards) {
  ulvarine::aCardsFile f;
  f.HereAreSomeCards(cards);
  ulvarine::SharedCardFileScope shared(file.string());
  f.SaveYourSelf();
}

// No shared card file is left open.
inline bool SharedCardFileClosed() {
  return rt::testing::ErrorOf([] { ulvarine::SharedCardFileInUse(); }) == 52;
}

class Viewer : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::InstallScreen(std::make_shared<rt::ScriptedScreenService>(1280, 1024));
    rt::InstallMessageBoxes(boxes);
    rt::InstallCommonDialogs(dialogs);
    deckshoe = start.MakeFolder("DeckShoe");
    start.MakeFolder("Stuff");
    std::filesystem::copy_file(PALVUREN_MESSAGES, start.Path() / "Messages.Bjf");
  }
  // Small faces, one colour a cell, so a picture tells which cell it shows.
  void SmallFaces() { forms::testing::WriteFaces(start, "Stuff/Cards.Bmp", 1); }
  // The faces the build draws, at their real size.
  void BuiltFaces() {
    std::filesystem::copy_file(forms::testing::BuiltFacesFolder() / "csdh" / "Stuff" / "Cards.Bmp",
                               start.Path() / "Stuff" / "Cards.Bmp",
                               std::filesystem::copy_options::overwrite_existing);
  }
  ShoeViewer& Window() { return TheShoeViewer(); }
  forms::MenuItem& Menu(const char* name) { return forms::testing::Child<forms::MenuItem>(Window(), name); }
  forms::MenuItem& Menu(const char* name, int index) {
    return forms::testing::Element<forms::MenuItem>(Window(), name, index);
  }
  std::string Panel(int i) { return Window().ShoeviewerStatusBar().Panels(i).Text(); }
  // The cell each shown card's picture shows (small faces), by place.
  std::vector<int> Cells(int n) {
    std::vector<int> out;
    for (int p = 1; p <= n; ++p) {
      forms::Image* e = Window().DisplayCard(static_cast<int16_t>(p));
      out.push_back(e ? forms::testing::ShownBy(e->Picture()).cell : -1);
    }
    return out;
  }
  // The places loaded or shown, up to the grid's end.
  int LoadedPlaces() {
    int n = 0;
    for (int16_t p = 1; p <= ShoeViewer::kGridPlaces; ++p) n += Window().PlaceLoaded(p);
    return n;
  }
  int ShownPlaces() {
    int n = 0;
    for (int16_t p = 1; p <= ShoeViewer::kGridPlaces; ++p) {
      forms::Image* e = Window().DisplayCard(p);
      n += e && e->isVisibleTo(&Window().CardPalette());
    }
    return n;
  }

  rt::testing::TempStartFolder start{"palvuren"};
  std::filesystem::path deckshoe;
  std::shared_ptr<rt::ScriptedMessageBoxService> boxes = std::make_shared<rt::ScriptedMessageBoxService>();
  std::shared_ptr<rt::ScriptedCommonDialogService> dialogs = std::make_shared<rt::ScriptedCommonDialogService>();
};

}  // namespace palvuren::testing
