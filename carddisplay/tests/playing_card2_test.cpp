// The second playing card: it always draws the card it holds, shows it in its image as
// well as its picture box, reads four saved properties in run mode only, and turns a
// double-down card on its own box.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "forms/units.h"
#include "rt/msgbox.h"
#include "tessivar/aPlayingCard2.h"
#include "tessivar_test_support.h"

using namespace tessivar;
using namespace tessivar_test;

namespace {

struct SecondCardOnAHost : ::testing::Test {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  aPlayingCard2* card;

  SecondCardOnAHost() {
    WriteFaces(folder, "Stuff/Cards.Bmp", 1);
    card = host.Place<aPlayingCard2>("PlayingCard21", 0, 0);
  }
  forms::PictureBox& Box() const { return forms::testing::Element<forms::PictureBox>(*card, "picPictureCard", 0); }
  forms::Image& Image() const { return forms::testing::Child<forms::Image>(*card, "imgPictureCard"); }
  Shown InBox() const { return ShownBy(Box().Picture()); }
  Shown InImage() const { return ShownByImage(Image()); }
};

forms::PropertyBag Bag(int16_t suit, int16_t value) {
  forms::PropertyBag bag;
  bag.WriteProperty("Suit", rt::Variant(suit));
  bag.WriteProperty("Value", rt::Variant(value));
  return bag;
}

}  // namespace

TEST_F(SecondCardOnAHost, ANewCardShowsTheBackOfItsBlankCardWhateverTheBagGave) {
  card->ReadProperties(Bag(2, 5));
  EXPECT_EQ(card->HeldCard()->RawValue(), 0);
  EXPECT_EQ(card->Value(), 0);  // the blank card's value, not the bag's
  EXPECT_EQ(card->Suit(), 2);
  EXPECT_EQ(InBox(), Face(0));
  EXPECT_EQ(InImage(), Face(0));
  EXPECT_TRUE(card->Enabled());

  // The back follows CardBack on the next redisplay.
  forms::PropertyBag blue = Bag(1, 1);
  blue.WriteProperty("CardBack", rt::Variant(int16_t{3}));
  auto* second = host.Place<aPlayingCard2>("PlayingCard22", 1000, 0);
  second->ReadProperties(blue);
  EXPECT_EQ(second->CardBack(), 3);
  second->ReDisplayCardImage();
  EXPECT_EQ(ShownBy(forms::testing::Element<forms::PictureBox>(*second, "picPictureCard", 0).Picture()), Face(14));
}

TEST_F(SecondCardOnAHost, AValueLetRedrawsTheHeldCard) {
  card->ReadProperties(Bag(1, 1));
  card->HereIsACard(MakeCard(111));
  EXPECT_EQ(InBox(), Face(11));
  EXPECT_EQ(InImage(), Face(0));  // the image waits for a redisplay
  QSignalSpy changed(card, &aPlayingCard2::PropertyChanged);
  card->Value(5);
  EXPECT_EQ(InBox(), Face(11));
  EXPECT_EQ(InImage(), Face(11));
  EXPECT_EQ(card->Value(), 11);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].toString(), "Value");
  card->Suit(3);
  EXPECT_EQ(InImage(), Face(11));
}

TEST_F(SecondCardOnAHost, TheRedisplayArgumentIsNotUsed) {
  card->ReadProperties(Bag(1, 1));
  card->HereIsACard(MakeCard(407));
  card->ReDisplayCardImage(rt::Variant(int16_t{42}));
  const rt::Image withArgument = Box().Picture();
  const Shown imageWith = InImage();
  card->ReDisplayCardImage();
  EXPECT_EQ(Box().Picture(), withArgument);
  EXPECT_EQ(InImage(), imageWith);
  EXPECT_EQ(imageWith, Face(49));

  // The first control's redisplay survives under a new name: 28 names the backs' suit.
  card->ReDisplayCardImage_NEW(rt::Variant(int16_t{28}));
  EXPECT_EQ(card->Value(), 0);
  EXPECT_EQ(InBox(), Face(0));
  EXPECT_EQ(InImage(), Face(49));  // only ReDisplayCardImage touches the image
}

TEST_F(SecondCardOnAHost, TheBagIsReadOnlyInRunMode) {
  host.UserMode(false);
  card->ReadProperties(Bag(2, 5));
  EXPECT_EQ(card->Suit(), 0);
  EXPECT_TRUE(Box().Picture().Empty());
  EXPECT_TRUE(Image().Picture().isNull());
  // In a designer the clip is loaded but the engine gets neither clip nor box.
  card->FindAPictureClip();
  card->DrawTheAceOfSpades();
  EXPECT_TRUE(Box().Picture().Empty());
}

TEST_F(SecondCardOnAHost, InitPropertiesBringsThePictureBoxUpAndDrawsTheAce) {
  EXPECT_EQ(Box().pos(), QPoint(0, 88));
  card->InitProperties();
  EXPECT_EQ(Box().pos(), QPoint(0, 0));
  EXPECT_EQ(card->size(), QSize(64, 90));
  EXPECT_EQ(InBox(), Face(1));
  EXPECT_EQ(InImage(), (Shown{}));
}

TEST_F(SecondCardOnAHost, ADoubleDownCardTurnsATrueQuarterTurnOnItsOwnBox) {
  BuiltFaces faces;  // real faces, so the turn has something to turn
  card->InitProperties();
  auto doubled = MakeCard(412, 3);
  card->HereIsACard(doubled);
  const rt::Image upright = Box().Picture();
  ASSERT_EQ(upright.width, 64);
  card->ReDisplayCardImage();
  EXPECT_EQ(doubled->CardVisibility(), ulvarine::CardVisibilityPossibilities::CardIsFaceUPTurned);
  EXPECT_EQ(Box().size(), QSize(90, 64));
  auto ole = [](uint32_t argb) { return static_cast<int32_t>(forms::ToOleColor(QColor::fromRgba(argb))); };
  // The card's top edge is now its left edge, read from the bottom up.
  EXPECT_EQ(Box().Point(0, 0), ole(upright.At(63, 0)));
  EXPECT_EQ(Box().Point(89, 63), ole(upright.At(0, 89)));
  for (int y = 0; y < 64; y += 9)
    for (int x = 0; x < 90; x += 11) ASSERT_EQ(Box().Point(x, y), ole(upright.At(63 - y, x))) << x << "," << y;
  EXPECT_FALSE(card->CardHasBeenTurnedSideways());
  EXPECT_EQ(card->size(), QSize(64, 90));
}

TEST_F(SecondCardOnAHost, TurningSidewaysFitsTheControlToTheTurnedCard) {
  BuiltFaces faces;
  card->InitProperties();
  card->HereIsACard(MakeCard(305));
  card->ReDisplayCardImage();
  const rt::Image upright = Box().Picture();
  ASSERT_EQ(upright.width, 64);
  auto ole = [](uint32_t argb) { return static_cast<int32_t>(forms::ToOleColor(QColor::fromRgba(argb))); };
  auto showsUpright = [&] {
    if (Box().size() != QSize(64, 90)) return false;
    for (int y = 0; y < 90; y += 7)
      for (int x = 0; x < 64; x += 5)
        if (Box().Point(x, y) != ole(upright.At(x, y))) return false;
    return true;
  };
  ASSERT_TRUE(showsUpright());
  card->TurnTheCardSideWays();
  EXPECT_TRUE(card->CardHasBeenTurnedSideways());
  EXPECT_EQ(card->size(), QSize(90, 64));
  EXPECT_EQ(Box().Point(0, 0), ole(upright.At(63, 0)));
  // The card's own box served as scratch; straightening still gives the upright card back.
  card->StraightenYourCard();
  EXPECT_FALSE(card->CardHasBeenTurnedSideways());
  EXPECT_EQ(card->size(), QSize(64, 90));
  EXPECT_TRUE(showsUpright());
  card->StraightenYourCard();  // already upright: nothing changes
  EXPECT_TRUE(showsUpright());
  // Turning twice gives the upright card and the first size back too.
  card->TurnTheCardSideWays();
  card->TurnTheCardSideWays();
  EXPECT_FALSE(card->CardHasBeenTurnedSideways());
  EXPECT_EQ(card->size(), QSize(64, 90));
  EXPECT_TRUE(showsUpright());
}

TEST_F(SecondCardOnAHost, DisplayCardBeepsAndFireYourselfUpAsksForAClip) {
  card->InitProperties();
  int64_t beeps = rt::BeepCount();
  card->DisplayCard(3, 3);
  EXPECT_EQ(rt::BeepCount(), beeps + 1);
  QSignalSpy asked(card, &aPlayingCard2::APictureClipIsNeeded);
  card->FireYourselfUp();
  EXPECT_EQ(asked.count(), 1);
  // A host's own clip is loaded and drawn from.
  auto clip = std::make_shared<forms::PictureClip>();
  card->HereIsAPictureClip(clip);
  card->MakeAndDrawThisCard(2, 2);
  EXPECT_EQ(InBox(), Face(16));
}
