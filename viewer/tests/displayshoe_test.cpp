// The public shoe display: cards of another program shown in the viewer's window.
#include <QApplication>

#include "forms/scrollbar.h"
#include "palvuren/DisplayShoe.h"
#include "rt/error.h"
#include "rt/path.h"
#include "screenshot.h"
#include "viewertest.h"

namespace {

using namespace palvuren;
using palvuren::testing::Cards;
using palvuren::testing::Raws;
using palvuren::testing::Viewer;
using rt::testing::ErrorOf;

class Display : public Viewer {
 protected:
  void SetUp() override {
    Viewer::SetUp();
    BuiltFaces();
    // The caller works in a folder of its own.
    caller = start.MakeFolder("Caller");
    rt::ChDir(caller.string());
  }
  std::filesystem::path caller;
};

TEST_F(Display, AShoeOf312CardsIsShownTitledAndLaidOut) {
  EXPECT_EQ(LoadedShoeViewer(), nullptr);
  auto cards = Cards(312);
  DisplayShoe display;
  display.ShowThisShoeOfCards(cards, "C:" + start.Path().string());
  ShoeViewer* w = LoadedShoeViewer();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(Panel(2), "Shoe Cards");
  EXPECT_EQ(Panel(3), "");
  EXPECT_FALSE(Menu("menuWhatToDisplay").Enabled());
  EXPECT_EQ(w->CurrentShoeSize(), 312);
  EXPECT_EQ(ShownPlaces(), 312);
  // Rows of 52: card 53 starts the second row.
  EXPECT_EQ(w->DisplayCard(53)->pos(), QPoint(0, 61));
  // The same card objects, the caller's bunch unchanged.
  ASSERT_EQ(cards->NumberOfCards(), 312);
  for (int16_t i = 1; i <= 312; ++i) ASSERT_EQ(w->CardFile()->Item(i), cards->Item(i)) << i;
  EXPECT_EQ(rt::CurDir(), caller);
  forms::testing::SaveScreenshot(*w, "palvuren_display_shoe");

  // Discards with fewer cards: none of the shoe's pictures stays.
  display.ShowTheseDiscards(Cards(40, 100), start.Path().string());
  EXPECT_EQ(Panel(2), "Discards");
  EXPECT_EQ(LoadedPlaces(), 40);
  EXPECT_EQ(ShownPlaces(), 40);
  display.ShowCompositeCards(Cards(5), start.Path().string());
  EXPECT_EQ(Panel(2), "Composite Shoe");
  EXPECT_EQ(ShownPlaces(), 5);
  EXPECT_EQ(rt::CurDir(), caller);
}

TEST_F(Display, HereIsABunchOfCardsAloneMovesNothingUntilARefresh) {
  DisplayShoe display;
  rt::ChDir(start.Path().string());
  display.HereIsABunchOfCards(Cards(52));
  EXPECT_EQ(Window().CardFile()->NumberOfCards(), 52);
  EXPECT_EQ(ShownPlaces(), 0);
  Window().menuRefresh_Click();
  EXPECT_EQ(ShownPlaces(), 52);
}

TEST_F(Display, AFolderThatCannotBeSelectedFailsBeforeAnyCardChanges) {
  DisplayShoe display;
  display.ShowThisShoeOfCards(Cards(52), start.Path().string());
  EXPECT_EQ(ErrorOf([&] { display.ShowThisShoeOfCards(Cards(10), "C:\\No\\Such\\Folder"); }), 76);
  EXPECT_EQ(Window().CurrentShoeSize(), 52);
  EXPECT_EQ(ShownPlaces(), 52);
  EXPECT_EQ(rt::CurDir(), caller);
  // A folder without the card faces fails too, and the caller's folder comes back.
  EXPECT_NE(ErrorOf([&] { display.ShowThisShoeOfCards(Cards(10), caller.string()); }), 0);
  EXPECT_EQ(rt::CurDir(), caller);
}

TEST_F(Display, AClosedWindowIsLoadedAfreshByTheNextShow) {
  DisplayShoe display;
  display.ShowThisShoeOfCards(Cards(52), start.Path().string());
  QPointer<ShoeViewer> first(LoadedShoeViewer());
  first->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  display.ShowThisShoeOfCards(Cards(26), start.Path().string());
  ASSERT_NE(LoadedShoeViewer(), nullptr);
  EXPECT_TRUE(LoadedShoeViewer()->isVisible());
  EXPECT_EQ(ShownPlaces(), 26);
}

}  // namespace
