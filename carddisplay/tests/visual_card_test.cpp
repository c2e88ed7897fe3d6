// The library's own visual card: lets that only store, faces fetched inside Stuff with
// rt's current folder given back on every path, the joker fetched in place, and the face
// panel loaded from the current folder before the first fetch.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <filesystem>

#include "ilvestra/VisualCardObject.h"
#include "rt/error.h"
#include "rt/path.h"
#include "screenshot.h"
#include "tessivar/VisualCardObject.h"
#include "tessivar_test_support.h"

using namespace tessivar;
using namespace tessivar_test;

namespace {

Shown ShownByPixmap(const QPixmap& p) {
  QImage img = p.toImage().convertToFormat(QImage::Format_RGB32);
  rt::Image r;
  r.width = img.width();
  r.height = img.height();
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) r.pixels.push_back(img.pixel(x, y) & 0xFFFFFFu);
  return ShownBy(r);
}

// Faces of set 1 in the start folder, of set 2 (the other arrangement) in Stuff.
struct LibraryVisualCard : ::testing::Test {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  VisualCardObject* card;

  LibraryVisualCard() {
    WriteFaces(folder, "Cards.Bmp", 1);
    WriteFaces(folder, "Stuff/Cards.Bmp", 2);
    card = host.Place<VisualCardObject>("VisualCard1", 0, 0);
  }
  Shown Showing() const { return ShownByPixmap(card->ActualPicture()); }
};

}  // namespace

TEST_F(LibraryVisualCard, LetsStoreAndAnnounceWithoutRedrawing) {
  card->MakeThisCardA(9, 3);
  EXPECT_EQ(Showing(), Face(23));  // the Nine of Spades, from the start folder's faces
  QSignalSpy changed(card, &forms::UserControl::PropertyChanged);
  card->Value(DisplayCardValues::DisplaySeven);
  card->Suit(DisplaySuitValues::DisplayHearts);
  card->CardValue(DisplayCardValues::DisplayKing);
  card->CardSuit(DisplaySuitValues::DisplayClubs);
  card->OrvaneCardSuit(DisplaySuitValues::DisplayHearts);
  card->CardValue(DisplayCardValues::DisplaySeven);
  card->RawDisplayCard(113);
  card->resize(80, 100);
  EXPECT_EQ(Showing(), Face(23));
  EXPECT_EQ(changed.count(), 6);
  EXPECT_EQ(changed.at(0).at(0).toString(), "Value");
  EXPECT_EQ(changed.at(1).at(0).toString(), "Suit");

  card->MakeThisCardA(7, 2);
  EXPECT_EQ(Showing(), Face(49));  // the Seven of Hearts
  card->Enabled(false);
  EXPECT_EQ(Showing(), Face(0));
  card->Enabled(true);  // Value 7 and Suit 20 / 10
  EXPECT_EQ(Showing(), Face(49));
}

TEST_F(LibraryVisualCard, TheFolderComesBackAfterEveryFetch) {
  const auto before = rt::CurDir();
  card->MakeThisCardA(1, 1);
  EXPECT_EQ(rt::CurDir(), before);
  EXPECT_EQ(Showing(), Face(1));
  // A fetch the picture source refuses: the folder is back before the error goes on.
  EXPECT_EQ(ErrorOf([&] { card->MakeThisCardA(3, 7); }), rt::err::InvalidPropertyArrayIndex);
  EXPECT_EQ(rt::CurDir(), before);
  EXPECT_EQ(Showing(), Face(1));
  // No Stuff: 76, nothing drawn, the folder as it was.
  std::filesystem::remove_all(folder.Path() / "Stuff");
  EXPECT_EQ(ErrorOf([&] { card->MakeThisCardA(2, 2); }), rt::err::PathNotFound);
  EXPECT_EQ(rt::CurDir(), before);
  EXPECT_EQ(Showing(), Face(1));
}

TEST_F(LibraryVisualCard, TheJokerIsFetchedWithoutAFolderChange) {
  std::filesystem::remove_all(folder.Path() / "Stuff");
  const auto before = rt::CurDir();
  card->MakeThisCardA(0, 0);
  EXPECT_EQ(Showing(), Face(0));
  card->MakeThisCardA(5, 0);
  EXPECT_EQ(Showing(), Face(0));
  EXPECT_EQ(rt::CurDir(), before);
}

TEST_F(LibraryVisualCard, TheFacePanelIsLoadedFromTheCurrentFolderNeverFromStuff) {
  // Faces only in Stuff: the panel's load from the current folder fails (53) before any
  // folder change, and the next fetch tries again.
  std::filesystem::remove(folder.Path() / "Cards.Bmp");
  EXPECT_EQ(ErrorOf([&] { card->MakeThisCardA(4, 1); }), rt::err::FileNotFound);
  EXPECT_EQ(rt::CurDir(), folder.Path());
  WriteFaces(folder, "Cards.Bmp", 1);
  card->MakeThisCardA(4, 1);
  EXPECT_EQ(Showing(), Face(4));
}

TEST_F(LibraryVisualCard, ItsOwnEnumerationsAndPictureSource) {
  card->CardBack(CardBackPossibilities::YellowCutCard);
  EXPECT_EQ(card->CardBack(), CardBackPossibilities::YellowCutCard);
  card->TheCardBacksShouldBe(CardBackPossibilities::BlueCardBacks);
  EXPECT_EQ(card->CardBack(), CardBackPossibilities::BlueCardBacks);
  card->VisualCardStyle(TypeOfVisualCard::thisIsNotAPlayingCard);
  EXPECT_EQ(card->VisualCardStyle(), TypeOfVisualCard::thisIsNotAPlayingCard);
  EXPECT_EQ(static_cast<int>(TypeOfVisualCard::thisIsASelectedCard), 4);
  // Saved under the same names as the card-image library's control.
  forms::PropertyBag bag;
  card->WriteProperties(bag);
  auto* other = host.Place<VisualCardObject>("VisualCard2", 0, 0);
  other->ReadProperties(bag);
  EXPECT_EQ(other->CardBack(), CardBackPossibilities::BlueCardBacks);
  EXPECT_EQ(other->VisualCardStyle(), TypeOfVisualCard::thisIsNotAPlayingCard);
  // The library keeps a picture source of its own: its last cell is not the other's.
  card->MakeThisCardA(5, 1);
  EXPECT_EQ(ShownBy(LibraryDisplayControl().SnatchThisCard()), Face(5));
  EXPECT_EQ(ShownBy(ilvestra::SharedDisplayControl().SnatchThisCard()), Face(0));
}

TEST(LibraryVisualCardDesign, MatchesTheGoldenDumpAndFits) {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  auto* card = host.Place<VisualCardObject>("VisualCard1", 0, 0);
  card->InitProperties();
  forms::testing::CheckDesign(*card, "VisualCardObject");
}

TEST(LibraryVisualCardDesign, AScreenshotOfAFaceAndTheJoker) {
  BuiltFaces faces;
  forms::HostWindow host;
  auto* seven = host.Place<VisualCardObject>("VisualCard1", 0, 0);
  seven->InitProperties();
  seven->MakeThisCardA(7, 2);
  auto* joker = host.Place<VisualCardObject>("VisualCard2", 1320, 0);
  joker->InitProperties();
  joker->MakeThisCardA(0, 0);
  host.resize(joker->x() + joker->width() + 8, joker->height() + 8);
  host.show();
  forms::testing::SaveScreenshot(host, "tessivar_VisualCardObject");
}
