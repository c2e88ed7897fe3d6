// The card-image engine on its own: its numbers, its backs, its picture box and clip, and
// the module's integer stack.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "CardDeckModule.h"
#include "mhCardDeck.h"
#include "rt/msgbox.h"
#include "rt/pump.h"
#include "rt/random.h"
#include "tessivar_test_support.h"

using namespace tessivar;
using namespace tessivar_test;

namespace {

struct Engine : ::testing::Test {
  rt::testing::TempStartFolder folder;
  QWidget form;
  std::shared_ptr<forms::PictureBox> box = std::make_shared<forms::PictureBox>(&form);
  std::shared_ptr<forms::PictureClip> clip = std::make_shared<forms::PictureClip>();

  Engine() {
    WriteFaces(folder, "Stuff/Cards.Bmp", 1);
    clip->LoadPicture("Stuff\\Cards.Bmp");
    box->resize(64, 90);
  }
  ~Engine() override { box->setParent(nullptr); }
  // An engine drawing into the box from the clip.
  std::unique_ptr<mhCardDeck> Drawing() {
    auto e = std::make_unique<mhCardDeck>();
    e->UseThisPictureBoxAndThisPictureClip(box, clip);
    return e;
  }
  Shown Showing() const { return ShownBy(box->Picture()); }
};

}  // namespace

// Each pass scripts one random draw; the constructor asks the source for exactly one value between
// 2 and 3 and uses it as the back colour, while the size starts at 64 by 90 whatever the draw.
TEST_F(Engine, ANewEngineIsACardSizedBackOfColourTwoOrThree) {
  for (int16_t draw : {2, 3}) {
    auto random = rt::testing::ScriptDraws("tessivar", {draw});
    mhCardDeck e;
    EXPECT_EQ(e.BackColor(), draw);
    EXPECT_EQ(e.Width(), 64);
    EXPECT_EQ(e.Height(), 90);
    EXPECT_EQ(random->Calls(), (std::vector<rt::ScriptedRandomSource::Call>{{rt::ScriptedRandomSource::Call::Between, 2, 3}}));
  }
}

// The first switch gives 0 whatever the constructor drew, and 0 stays 0 because OtherOfTwo returns
// a value outside the pair unchanged. Only after TheCardBacksShouldBe(2) does switching alternate
// 2, 3, 2.
TEST_F(Engine, SwitchBackColorStartsFromAChoiceOfZero) {
  mhCardDeck e;
  e.SwitchBackColor();
  EXPECT_EQ(e.BackColor(), 0);
  e.SwitchBackColor();
  EXPECT_EQ(e.BackColor(), 0);
  e.TheCardBacksShouldBe(2);
  EXPECT_EQ(e.BackColor(), 2);
  e.SwitchBackColor();
  EXPECT_EQ(e.BackColor(), 3);
  e.SwitchBackColor();
  EXPECT_EQ(e.BackColor(), 2);
}

// The hundreds digit of a raw value is the suit and the rest is the value; the clip cell is (suit
// - 1) * 14 + value, so 312 gives (3 - 1) * 14 + 12 = 40 and 413 gives 3 * 14 + 13 = 55.
TEST_F(Engine, RawValuesGiveValueSuitAndCell) {
  auto e = Drawing();
  struct Case {
    int16_t raw, value, suit;
    int cell;
  };
  for (Case c : {Case{312, 12, 3, 40}, Case{101, 1, 1, 1}, Case{413, 13, 4, 55}, Case{203, 3, 2, 17}}) {
    e->DrawThisCard(rt::Variant(c.raw));
    EXPECT_EQ(e->Value(), c.value);
    EXPECT_EQ(e->Suit(), c.suit);
    EXPECT_EQ(e->LastCell(), c.cell);
    EXPECT_EQ(Showing(), Face(c.cell)) << c.raw;
  }
  // Suit 0 does not follow that rule: value 5 of suit 0 shows cell 42.
  e->MakeAndDrawThisCard(5, 0);
  EXPECT_EQ(Showing(), Face(42));
  // Suit 5 would need cell (5 - 1) * 14 + 1 = 57, which the clip refuses with error 381; the clip
  // rectangle is then read as the failed draw left it.
  EXPECT_EQ(ErrorOf([&] { e->MakeAndDrawThisCard(1, 5); }), 381);  // cell 57
  EXPECT_EQ(clip->ClipX(), 73);
  EXPECT_EQ(clip->ClipY(), 94);
  EXPECT_EQ(clip->ClipWidth(), 62);
  EXPECT_EQ(clip->ClipHeight(), 88);
}

// Setting the value to 0 draws a back chosen by CardBack rather than a face: backs 0 and 2 both
// use cell 0, back 1 uses 42, back 3 uses 14 and back 4 uses 28.
TEST_F(Engine, ValueZeroShowsTheBackThatCardBackNames) {
  auto e = Drawing();
  const int cells[] = {0, 42, 0, 14, 28};
  for (int16_t back = 0; back <= 4; ++back) {
    e->CardBack(back);
    e->Value(0);
    EXPECT_EQ(Showing(), Face(cells[back])) << "back " << back;
  }
  // Face down reuses the back set last (4, so cell 28) and switches the display mode to 1.
  e->DisplayFaceDown();
  EXPECT_EQ(Showing(), Face(28));
  EXPECT_EQ(e->DisplayMode(), 1);
}

TEST_F(Engine, CreateDisplayCardValue) {
  mhCardDeck e;
  struct Case {
    int16_t n, value, suit;
  };
  // CreateDisplayCardValue maps a number to a value and suit: 0 gives the ace of suit 1, 13 gives
  // value 2 of suit 2, and 51 and 60 both land on suit 0.
  for (Case c : {Case{0, 1, 1}, Case{13, 2, 2}, Case{51, 10, 0}, Case{60, 8, 0}}) {
    e.CreateDisplayCardValue(c.n);
    EXPECT_EQ(e.Value(), c.value) << c.n;
    EXPECT_EQ(e.Suit(), c.suit) << c.n;
  }
  e.DisplayCardValue(30);  // value 30 mod 14, suit 30 mod 4
  EXPECT_EQ(e.Value(), 2);
  EXPECT_EQ(e.Suit(), 2);
  // The getter does not give back the 30 that was set; it reads 10.
  EXPECT_EQ(e.DisplayCardValue(), 10);
}

TEST_F(Engine, ReDisplayCardImageWithANumber) {
  auto e = Drawing();
  e->CardBack(3);
  e->MakeThisCard(7, 1);
  // The card made before the redisplay supplies the value that a non-multiple of 14 keeps.
  e->ReDisplayCardImage(rt::Variant(int16_t{28}));  // a multiple of 14: value 0, suit 2
  EXPECT_EQ(e->Value(), 0);
  EXPECT_EQ(e->Suit(), 2);
  EXPECT_EQ(Showing(), Face(14));  // the back for CardBack 3
  e->MakeThisCard(7, 1);
  // A number of 15 leaves the value 7 from MakeThisCard and sets suit 3, so the face is (3 - 1) *
  // 14 + 7 = 35.
  e->ReDisplayCardImage(rt::Variant(int16_t{15}));
  EXPECT_EQ(e->Value(), 7);
  EXPECT_EQ(e->Suit(), 3);
  EXPECT_EQ(Showing(), Face(35));
  // A multiple of 14 zeroes the value but keeps suit 3 here, and the CardBack 3 back, cell 14, is
  // shown again.
  e->ReDisplayCardImage(rt::Variant(int16_t{42}));
  EXPECT_EQ(e->Value(), 0);
  EXPECT_EQ(e->Suit(), 3);
  EXPECT_EQ(Showing(), Face(14));
}

// With a box but no clip, the value fields still change while the box picture stays empty; the
// calls that must draw raise error 91, as does moving an engine that has no box.
TEST_F(Engine, WithoutAClipDrawingOnlyChangesTheFields) {
  mhCardDeck e;
  e.UseThisPictureBox(box);
  e.MakeAndDrawThisCard(4, 2);
  EXPECT_EQ(e.Value(), 4);
  EXPECT_TRUE(box->Picture().Empty());
  EXPECT_EQ(ErrorOf([&] { e.DisplayFaceDown(); }), 91);
  EXPECT_EQ(ErrorOf([&] { e.DrawThisPicture(); }), 91);
  mhCardDeck boxless;
  EXPECT_EQ(ErrorOf([&] { boxless.Left(3); }), 91);
  // A clip of nothing is kept, but has clip stays as it was: the next draw needs the clip.
  auto drawing = Drawing();
  drawing->GiveMeAPictureClip(nullptr);
  EXPECT_TRUE(drawing->HasClip());
  EXPECT_EQ(ErrorOf([&] { drawing->Value(3); }), 91);
}

// The device context is taken from the first picture only; neither the setter nor a later picture
// object replaces it.
TEST_F(Engine, TheFirstDeviceContextIsKept) {
  mhCardDeck e;
  e.CreatePicture(box);
  EXPECT_EQ(e.DeviceContext(), box->hDC());
  forms::PictureBox other(&form);
  e.DeviceContext(other.hDC());
  EXPECT_EQ(e.DeviceContext(), box->hDC());
  // The stack-owned box is wrapped in a shared pointer with a no-op deleter, so the engine never
  // deletes it.
  e.GiveMeAPictureObject(std::shared_ptr<rt::PictureSurface>(&other, [](rt::PictureSurface*) {}));
  EXPECT_EQ(e.DeviceContext(), box->hDC());
}

TEST_F(Engine, GiveMeAPictureObjectTakesTheBoxesScaledSize) {
  mhCardDeck e;
  // Argument order is top 7, left 9, height 80, width 50, card number 13.
  e.HereIsYourData(7, 9, 80, 50, 13);
  // The box takes height 100, width 40 and left 30, and its scale origin comes from the top
  // argument and the engine's earlier left of 9.
  e.GiveMeAPictureObject(box, 100, 40, 12, 30);
  EXPECT_EQ(box->Height(), 100);
  EXPECT_EQ(box->Width(), 40);
  EXPECT_EQ(e.Height(), 130);
  EXPECT_EQ(e.Width(), 30);
  EXPECT_EQ(e.Top(), 12);
  EXPECT_EQ(box->Left(), 30);
  EXPECT_EQ(e.Left(), 9);
  EXPECT_EQ(box->ScaleTop(), 12);
  EXPECT_EQ(box->ScaleLeft(), 9);
  EXPECT_EQ(e.Value(), 0);  // the card number is not used
}

TEST_F(Engine, PositionAndTheOtherMembersOnTheBox) {
  auto e = Drawing();
  // The data order is top, left, height, width, so the box geometry becomes x 20, y 10, width 64,
  // height 90.
  e->HereIsYourData(10, 20, 90, 64, 0);
  e->CreatePicture(box);
  EXPECT_EQ(box->geometry(), QRect(20, 10, 64, 90));
  // Move shifts the box but leaves the engine's own Left at 20; RepositionCard does not move the
  // box, DisplayCard does.
  e->Move(5, 6);
  EXPECT_EQ(box->pos(), QPoint(5, 6));
  EXPECT_EQ(e->Left(), 20);
  e->RepositionCard(10, 10);
  EXPECT_EQ(box->pos(), QPoint(5, 6));
  e->DisplayCard(1, 2);
  EXPECT_EQ(box->pos(), QPoint(1, 2));
  e->Visible(false);
  EXPECT_FALSE(box->Visible());
  e->ShowYourSelf();
  EXPECT_TRUE(box->Visible());
  e->HideYourSelf();
  EXPECT_FALSE(box->Visible());
  e->Enabled(true);
  EXPECT_TRUE(box->Enabled());
  e->Width(70);
  EXPECT_EQ(box->Width(), 70);
  // Suit 2 maps to 3 and an out-of-range 9 maps to 0.
  EXPECT_EQ(e->thisDisplayCardSuit(2), 3);
  EXPECT_EQ(e->thisDisplayCardSuit(9), 0);
  // An unsupported z-order position raises error 5.
  EXPECT_EQ(ErrorOf([&] { e->ZOrder(7); }), 5);
}

TEST_F(Engine, TurnCardOverEndsOnTheCardsOwnCell) {
  auto e = Drawing();
  // The card's own cell is (4 - 1) * 14 + 6 = 48, which the turn ends on while the mode reads face
  // down.
  e->MakeAndDrawThisCard(6, 4);
  e->TurnCardOver();
  EXPECT_EQ(Showing(), Face(48));
  EXPECT_EQ(e->DisplayMode(), 1);
}

// Popping an empty stack returns 0 with one beep. Filling it to kIntegerStackSize does not beep, a
// further push beeps and is dropped, so the count stays at 100 and the top is still 100.
TEST(EngineIntegerStack, BeepsWhenFullOrEmpty) {
  rt::testing::TempStartFolder folder;
  int64_t beeps = rt::BeepCount();
  EXPECT_EQ(PopInteger(), 0);
  EXPECT_EQ(rt::BeepCount(), beeps + 1);
  for (int16_t i = 1; i <= kIntegerStackSize; ++i) PushInteger(i);
  EXPECT_EQ(rt::BeepCount(), beeps + 1);
  PushInteger(int16_t{999});
  EXPECT_EQ(rt::BeepCount(), beeps + 2);
  EXPECT_EQ(IntegerStackCount(), 100);
  EXPECT_EQ(PopInteger(), 100);
  int16_t target = 5;
  // The old value 5 is pushed before the target is set to 8.
  PushAndSetInteger(target, 8);
  EXPECT_EQ(target, 8);
  EXPECT_EQ(PopInteger(), 5);
  // A new engine empties the entries but keeps the count.
  { mhCardDeck e; }
  EXPECT_EQ(IntegerStackCount(), 99);
  EXPECT_EQ(PopInteger(), 0);
}

TEST(EngineOtherOfTwo, SwapsBetweenTheChoices) {
  // A value equal to one choice gives the other; 0 matches neither and comes back as it was.
  EXPECT_EQ(OtherOfTwo(2, 2, 3), 3);
  EXPECT_EQ(OtherOfTwo(3, 2, 3), 2);
  EXPECT_EQ(OtherOfTwo(0, 2, 3), 0);
}
