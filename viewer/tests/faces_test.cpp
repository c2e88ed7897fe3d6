// The card-face choice, reached through the window's handlers (its menu is disabled): the
// highlight bitmaps of the Stuff folder and a bitmap picked in the file box.
#include <set>

#include "forms/image.h"
#include "parvanel/DisplayControlPanel.h"
#include "rt/error.h"
#include "rt/path.h"
#include "screenshot.h"
#include "viewertest.h"
#include "wendrake/TypedFileBoxes.h"

namespace {

using namespace palvuren;
using palvuren::testing::Cards;
using palvuren::testing::Raws;
using palvuren::testing::Viewer;
using palvuren::testing::WriteCardsFile;
using rt::testing::ErrorOf;

const int kItems[] = {1, 3, 5, 7, 9, 17};

class Faces : public Viewer {
 protected:
  void SetUp() override {
    Viewer::SetUp();
    SmallFaces();
  }
  // Reads a .Cards file of these cards through "Input .CARDS File".
  ShoeViewer& Reading(const std::shared_ptr<ulvarine::aBunchOfCards>& cards) {
    WriteCardsFile(deckshoe / "Faces.Cards", cards);
    dialogs->Choose((deckshoe / "Faces.Cards").string());
    Window().menuInputCardsFile_Click();
    return Window();
  }
  std::string Declared() { return parvanel::DisplayControlPanel::Instance().theCardsBMPFile; }
  // The face sets the shown places' pictures come from.
  std::set<int> SetsShown() {
    std::set<int> sets;
    for (int16_t p = 1; p <= Window().CurrentShoeSize(); ++p)
      sets.insert(forms::testing::ShownBy(Window().DisplayCard(p)->Picture()).set);
    return sets;
  }
  std::vector<int> Checked() {
    std::vector<int> out;
    for (int i : kItems)
      if (Menu("menuCardBitmapFile", i).Checked()) out.push_back(i);
    return out;
  }
  wendrake::CardBitmapFileBOX& Box() { return forms::testing::Child<wendrake::CardBitmapFileBOX>(Window(), "CardBitmapFileBOX"); }
};

TEST_F(Faces, EachHighlightDeclaresItsBitmapChecksItsItemAndRedrawsTheFileReadAgain) {
  const struct {
    int16_t item;
    const char* bitmap;
    int set;
  } cases[] = {{1, "Low-ClumpCards.Bmp", 2},
               {3, "Mid-ClumpCards.Bmp", 3},
               {5, "ClumpCard10s.Bmp", 4},
               {7, "ClumpCard910As.Bmp", 5},
               {9, "ClumpCard2910As.Bmp", 6}};
  for (const auto& c : cases) forms::testing::WriteFaces(start, std::string("Stuff/") + c.bitmap, c.set);
  ShoeViewer& w = Reading(Cards(52));
  EXPECT_EQ(SetsShown(), std::set<int>{1});
  for (const auto& c : cases) {
    // The file changed on disk: the choice shows what it holds now.
    WriteCardsFile(deckshoe / "Faces.Cards", Cards(26, c.set));
    w.menuCardBitmapFile_Click(c.item);
    EXPECT_EQ(Declared(), c.bitmap);
    EXPECT_EQ(Checked(), std::vector<int>{c.item});
    EXPECT_EQ(Raws(*w.CardFile()), Raws(*Cards(26, c.set))) << c.item;
    EXPECT_EQ(w.CurrentShoeSize(), 26);
    EXPECT_EQ(SetsShown(), std::set<int>{c.set}) << c.item;
    EXPECT_EQ(ShownPlaces(), 26);
    EXPECT_EQ(rt::CurDir(), start.Path());
  }
}

TEST_F(Faces, CardsShownByTheShoeDisplayAreNotRedrawnUntilTheNextShow) {
  forms::testing::WriteFaces(start, "Stuff/ClumpCard10s.Bmp", 2);
  ShoeViewer& w = Window();
  w.HereIsABunchOfCards(Cards(13));
  w.menuRefresh_Click();
  const auto* file = w.CardFile().get();
  w.menuCardBitmapFile_Click(5);
  EXPECT_EQ(Declared(), "ClumpCard10s.Bmp");
  EXPECT_EQ(w.CardFile().get(), file);
  EXPECT_EQ(SetsShown(), std::set<int>{1});
  w.HereIsABunchOfCards(Cards(13));
  EXPECT_EQ(SetsShown(), std::set<int>{2});
}

TEST_F(Faces, AMissingHighlightRaisesTheLoadersErrorAndKeepsTheFaces) {
  forms::testing::WriteFaces(start, "Stuff/Low-ClumpCards.Bmp", 2);
  ShoeViewer& w = Reading(Cards(13));
  w.menuCardBitmapFile_Click(1);
  EXPECT_EQ(ErrorOf([&] { w.menuCardBitmapFile_Click(3); }), rt::err::FileNotFound);
  EXPECT_EQ(Checked(), std::vector<int>{1});
  EXPECT_EQ(rt::CurDir(), start.Path());
  // Pictures made afterwards still come from the last bitmap read.
  w.HereIsABunchOfCards(Cards(13));
  EXPECT_EQ(SetsShown(), std::set<int>{2});
}

TEST_F(Faces, TheUserDefinedFileIsPickedInTheStuffFolder) {
  forms::testing::WriteFaces(start, "Stuff/ClumpCard10s.Bmp", 2);
  forms::testing::WriteFaces(start, "Stuff/CardsMine.Bmp", 3);
  ShoeViewer& w = Reading(Cards(13));
  w.menuCardBitmapFile_Click(5);
  const std::string before = Declared();

  // Cancel: the folder comes back and nothing is declared.
  w.menuCardBitmapFile_Click(17);
  EXPECT_TRUE(Box().ControlVisibility());
  EXPECT_EQ(rt::CurDir(), start.Path() / "Stuff");
  EXPECT_EQ(Checked(), std::vector<int>{});
  emit Box().CancelWasClicked();
  EXPECT_FALSE(Box().ControlVisibility());
  EXPECT_EQ(rt::CurDir(), start.Path());
  EXPECT_EQ(Declared(), before);
  EXPECT_EQ(SetsShown(), std::set<int>{2});

  // OK: the name picked is declared and the file is drawn again; no item is checked.
  w.menuCardBitmapFile_Click(17);
  Box().SelectedFileName("CardsMine.Bmp");
  emit Box().OKWasClicked();
  EXPECT_FALSE(Box().ControlVisibility());
  EXPECT_EQ(Declared(), "CardsMine.Bmp");
  EXPECT_EQ(rt::CurDir(), start.Path());
  EXPECT_EQ(SetsShown(), std::set<int>{3});
  EXPECT_EQ(Checked(), std::vector<int>{});

  // A name that is no bitmap: the error, and the box stays open in the Stuff folder.
  w.menuCardBitmapFile_Click(17);
  Box().SelectedFileName("Missing.Bmp");
  EXPECT_EQ(ErrorOf([&] { w.CardBitmapFileBOX_OKWasClicked(); }), rt::err::FileNotFound);
  EXPECT_TRUE(Box().ControlVisibility());
  EXPECT_EQ(rt::CurDir(), start.Path() / "Stuff");
  w.CardBitmapFileBOX_CancelWasClicked();
  EXPECT_EQ(rt::CurDir(), start.Path());
}

TEST_F(Faces, TheBuiltHighlightsLieBesideTheProgramAndTheViewerShowsThem) {
  BuiltFaces();
  for (const char* bitmap :
       {"Low-ClumpCards.Bmp", "Mid-ClumpCards.Bmp", "ClumpCard10s.Bmp", "ClumpCard910As.Bmp", "ClumpCard2910As.Bmp"})
    std::filesystem::copy_file(std::filesystem::path(PALVUREN_START_FOLDER) / "Stuff" / bitmap,
                               start.Path() / "Stuff" / bitmap);
  ShoeViewer& w = Reading(Cards(104));
  w.show();
  w.ShoeviewerStatusBar().Panels(4).Text("12:00 PM");
  for (int16_t item : {1, 3, 7, 9, 5}) {
    w.menuCardBitmapFile_Click(item);
    EXPECT_EQ(Checked(), std::vector<int>{item});
    EXPECT_EQ(ShownPlaces(), 104);
  }
  forms::testing::SaveScreenshot(w, "palvuren_ten_card_highlight");
}

}  // namespace
