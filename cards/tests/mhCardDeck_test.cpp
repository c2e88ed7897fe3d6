// The drawable card against a recording picture box and picture clip: which cell it
// draws, in what order it talks to the two, and what it raises without them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/error.h"
#include "rt/pump.h"
#include "rt/random.h"
#include "ulvarine/mhCardDeck.h"
#include "testsupport.h"

using ulvarine::CardBackColor;
using ulvarine::mhCardDeck;

namespace {

// Returns the number of the rt::RuntimeError the call raises, or 0 when it raises nothing; any
// other exception passes through to the test.
int32_t RaisedBy(const std::function<void()>& f) {
  try {
    f();
  } catch (const rt::RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

using Log = std::vector<std::string>;

// A cell's picture: one pixel that carries the cell number.
rt::Image CellPicture(int cell) { return rt::Image(1, 1, 0xFF000000u | static_cast<uint32_t>(cell)); }

// Records each grid and clip-rectangle setter in the shared log. GraphicCell raises
// InvalidPropertyArrayIndex for an index outside 0 to rows × cols − 1, and otherwise logs and
// returns that cell's picture.
class FakeClip : public rt::PictureClip {
 public:
  explicit FakeClip(std::shared_ptr<Log> log) : log_(std::move(log)) {}
  void LoadPicture(std::string_view) override {}
  rt::Image Picture() const override { return {}; }
  void Picture(const rt::Image&) override {}
  int16_t Rows() const override { return rows_; }
  // The comma operator stores the value and then logs it, so log order matches the order of the
  // card's calls.
  void Rows(int16_t v) override { rows_ = v, Note("Rows=" + std::to_string(v)); }
  int16_t Cols() const override { return cols_; }
  void Cols(int16_t v) override { cols_ = v, Note("Cols=" + std::to_string(v)); }
  int32_t ClipX() const override { return x_; }
  void ClipX(int32_t v) override { x_ = v, Note("ClipX=" + std::to_string(v)); }
  int32_t ClipY() const override { return y_; }
  void ClipY(int32_t v) override { y_ = v, Note("ClipY=" + std::to_string(v)); }
  int32_t ClipWidth() const override { return w_; }
  void ClipWidth(int32_t v) override { w_ = v, Note("ClipWidth=" + std::to_string(v)); }
  int32_t ClipHeight() const override { return h_; }
  void ClipHeight(int32_t v) override { h_ = v, Note("ClipHeight=" + std::to_string(v)); }
  rt::Image GraphicCell(int16_t index) const override {
    // With the 4 × 14 grid the card sets, valid indexes run from 0 to 55; index 62 raises here.
    if (index < 0 || index >= rows_ * cols_) rt::Raise(rt::err::InvalidPropertyArrayIndex);
    log_->push_back("Cell=" + std::to_string(index));
    return CellPicture(index);
  }

 private:
  void Note(std::string s) { log_->push_back(std::move(s)); }
  std::shared_ptr<Log> log_;
  int16_t rows_ = 1, cols_ = 1;
  int32_t x_ = 0, y_ = 0, w_ = 0, h_ = 0;
};

// A picture box that logs each visible change in call order. hDC defaults to 77 so tests can see
// which box's device context the card kept.
class FakeBox : public rt::PictureSurface {
 public:
  explicit FakeBox(std::shared_ptr<Log> log, int32_t hdc = 77) : log_(std::move(log)), hdc_(hdc) {}
  int32_t Left() const override { return left_; }
  void Left(int32_t v) override { left_ = v, Note("Left=" + std::to_string(v)); }
  int32_t Top() const override { return top_; }
  void Top(int32_t v) override { top_ = v, Note("Top=" + std::to_string(v)); }
  int32_t Width() const override { return width_; }
  void Width(int32_t v) override { width_ = v, Note("Width=" + std::to_string(v)); }
  int32_t Height() const override { return height_; }
  void Height(int32_t v) override { height_ = v, Note("Height=" + std::to_string(v)); }
  bool Visible() const override { return visible_; }
  void Visible(bool v) override { visible_ = v, Note(std::string("Visible=") + (v ? "1" : "0")); }
  bool Enabled() const override { return enabled_; }
  void Enabled(bool v) override { enabled_ = v, Note(std::string("Enabled=") + (v ? "1" : "0")); }
  void ZOrder(int16_t p) override { Note("ZOrder=" + std::to_string(p)); }
  int32_t hDC() const override { return hdc_; }
  rt::Image Picture() const override { return picture_; }
  void Picture(const rt::Image& p) override {
    picture_ = p;
    // The low 16 bits of the single pixel hold the cell number, so the log shows which cell was
    // drawn, or -1 for an empty picture.
    Note("Picture=" + std::to_string(p.Empty() ? -1 : static_cast<int>(p.pixels[0] & 0xFFFF)));
  }
  void Cls() override { Note("Cls"); }
  rt::ScaleUnits ScaleMode() const override { return mode_; }
  void ScaleMode(rt::ScaleUnits m) override { mode_ = m; }
  double ScaleLeft() const override { return scaleLeft_; }
  // Setting ScaleLeft or ScaleTop switches the box to user scale, as a real scale change would.
  void ScaleLeft(double v) override { scaleLeft_ = v, mode_ = rt::ScaleUnits::User, Note("ScaleLeft=" + std::to_string(int(v))); }
  double ScaleTop() const override { return scaleTop_; }
  void ScaleTop(double v) override { scaleTop_ = v, mode_ = rt::ScaleUnits::User, Note("ScaleTop=" + std::to_string(int(v))); }
  // The inner size is the outer size less 4, so a box 84 high has an inner height of 80.
  double ScaleWidth() const override { return width_ - 4; }  // a box with a border
  double ScaleHeight() const override { return height_ - 4; }
  void PSet(double, double, int32_t) override {}
  int32_t Point(double, double) const override { return -1; }

  // The number of the cell shown now (-1 for none).
  int Shown() const { return picture_.Empty() ? -1 : static_cast<int>(picture_.pixels[0] & 0xFFFF); }

 private:
  void Note(std::string s) { log_->push_back(std::move(s)); }
  std::shared_ptr<Log> log_;
  int32_t hdc_;
  int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = false, enabled_ = true;
  rt::Image picture_;
  rt::ScaleUnits mode_ = rt::ScaleUnits::Pixels;
  double scaleLeft_ = 0, scaleTop_ = 0;
};

// A card with a recording box and clip attached; the log starts empty.
struct Attached : ::testing::Test {
  // Box and clip write to one log, so a test can check the order in which the card talks to the
  // two.
  std::shared_ptr<Log> log = std::make_shared<Log>();
  std::shared_ptr<FakeBox> box = std::make_shared<FakeBox>(log);
  std::shared_ptr<FakeClip> clip = std::make_shared<FakeClip>(log);
  mhCardDeck card;
  Attached() {
    // The clip is handed in before the box so that the box's first draw has a clip to cut from.
    // The log is cleared afterwards, so tests see neither the grid setup nor that first draw.
    card.GiveMeAPictureClip(clip);
    card.CreatePicture(box);
    log->clear();
  }
  // Draws the card and returns the cell the box now shows, or -1 if nothing was drawn.
  int CellDrawnFor(int16_t value, int16_t suit) {
    card.MakeAndDrawThisCard(value, suit);
    return box->Shown();
  }
};

}  // namespace

TEST(DrawableCard, ANewCard) {
  mhCardDeck card;
  EXPECT_EQ(card.Width(), 64);
  EXPECT_EQ(card.Height(), 90);
  // The colour comes from a random draw, so either red (1) or blue (2) is accepted.
  EXPECT_TRUE(card.BackColor() == 1 || card.BackColor() == 2);
  EXPECT_EQ(card.Value(), 0);
  EXPECT_EQ(card.Suit(), 0);
  EXPECT_EQ(card.Left(), 0);
  EXPECT_EQ(card.Top(), 0);
  EXPECT_EQ(card.CardBack(), 0);
  EXPECT_EQ(card.DeviceContext(), 0);
  EXPECT_FALSE(card.Enabled());
  EXPECT_FALSE(card.Visible());
  EXPECT_FALSE(card.VisiblePanel());
  EXPECT_EQ(card.WidthOfPanel(), 0);
  EXPECT_EQ(card.HeightOfPanel(), 0);
  EXPECT_EQ(card.Name(), "");
  EXPECT_EQ(card.Tag(), "");
  // No display value saved yet: turning face up changes nothing.
  card.MakeThisCard(5, 3);
  card.DisplayFaceUp();
  EXPECT_EQ(card.Value(), 5);
  EXPECT_EQ(card.Suit(), 3);
}

TEST(DrawableCard, TheBackColourAtCreationIsOneDrawFromTheLibrarysSource) {
  struct Case {
    int16_t draw;
    CardBackColor expected;
  };
  for (Case c : {Case{1, CardBackColor::RedCardBacks}, Case{2, CardBackColor::BlueCardBacks},
                 Case{0, CardBackColor::BlueCardBacks}}) {
    auto source = rt::testing::ScriptDraws("ulvarine", {c.draw});
    mhCardDeck card;
    EXPECT_EQ(card.BackColor(), static_cast<int32_t>(c.expected)) << c.draw;
    ASSERT_EQ(source->Calls().size(), 1u);
    // Exactly one draw, asked for between 1 and 2, is made while the card is built.
    EXPECT_EQ(source->Calls()[0], (rt::ScriptedRandomSource::Call{rt::ScriptedRandomSource::Call::Between, 1, 2}));
  }
}

TEST(DrawableCard, SuitToBitmapRow) {
  mhCardDeck card;
  // Suits 1 to 4 map to rows 0, 3, 1, 2, and every other suit, including negative and extreme
  // ones, falls to row 0.
  const std::map<int16_t, int16_t> rows = {{1, 0}, {2, 3}, {3, 1}, {4, 2}, {0, 0}, {5, 0}, {-1, 0}, {32767, 0}};
  for (auto [suit, row] : rows) EXPECT_EQ(card.thisDisplayCardSuit(suit), row) << suit;
}

TEST_F(Attached, TheCellOfAFaceIsItsSuitsRowAndItsValuesColumn) {
  struct Case {
    int16_t value, suit;
    int cell;
  };
  // Cell = row × 14 + value, with the row from the suit map: 12 of suit 2 is 3 × 14 + 12 = 54, and
  // 10 of suit 4 is 2 × 14 + 10 = 38.
  for (Case c : {Case{12, 2, 54}, Case{1, 1, 1}, Case{13, 1, 13}, Case{1, 3, 15}, Case{10, 4, 38}, Case{13, 2, 55},
                 Case{7, 0, 7}, Case{7, 9, 7}}) {
    EXPECT_EQ(CellDrawnFor(c.value, c.suit), c.cell) << c.value << " of " << c.suit;
  }
}

TEST_F(Attached, ACardOfValueZeroOrLessShowsItsBackDesign) {
  struct Case {
    int16_t cardBack, value;
    int cell;
  };
  // Backs 1 to 4 show column 0 of rows 0 to 3, that is (back − 1) × 14; a back of 0 or −2 shows
  // cell 0.
  for (Case c : {Case{2, 0, 14}, Case{1, 0, 0}, Case{3, 0, 28}, Case{4, -3, 42}, Case{0, 0, 0}, Case{-2, 0, 0}}) {
    card.CardBack(c.cardBack);
    EXPECT_EQ(CellDrawnFor(c.value, 2), c.cell) << "back " << c.cardBack;
  }
}

TEST_F(Attached, CellsOutsideTheGridAndOverflowsAreRaised) {
  // Suit 2 is row 3, so 3 × 14 + 20 = 62 is past the 56-cell grid, and the fake clip raises.
  EXPECT_EQ(RaisedBy([&] { card.MakeAndDrawThisCard(20, 2); }), 381);  // cell 62: the clip's error
  // 3 × 14 + 32767 does not fit in 16 bits, so the card raises 6 before asking the clip.
  EXPECT_EQ(RaisedBy([&] { card.MakeAndDrawThisCard(32767, 2); }), 6);
  card.CardBack(-32767);
  // A back this far below zero also overflows, unlike the −2 that shows cell 0.
  EXPECT_EQ(RaisedBy([&] { card.MakeAndDrawThisCard(0, 1); }), 6);
}

TEST_F(Attached, EachCellIsDrawnAfterTheClipRectangleIsSet) {
  box->Width(70);
  log->clear();
  // 9 of suit 4 is row 2: 2 × 14 + 9 = 37.
  card.MakeAndDrawThisCard(9, 4);
  // The clip rectangle is fully set before GraphicCell is asked for the cell; with the box 70 wide
  // the clip width is 68.
  EXPECT_EQ(*log, (Log{"ClipX=73", "ClipY=94", "ClipWidth=68", "ClipHeight=88", "Cell=37", "Picture=37"}));
  EXPECT_EQ(box->Shown(), 37);
}

TEST_F(Attached, DrawingARawValueTakesSuitAndRankFromIt) {
  struct Case {
    rt::Variant raw;
    int16_t value, suit;
    int cell;
  };
  // Value is raw mod 100 and suit is raw / 100: 312 gives 12 of suit 3, row 1, so cell 14 + 12 =
  // 26; a text raw of "212" is read as the number.
  for (const Case& c : {Case{int16_t{312}, 12, 3, 26}, Case{int16_t{101}, 1, 1, 1}, Case{int16_t{413}, 13, 4, 41},
                        Case{std::string("212"), 12, 2, 54}, Case{int16_t{150}, 50, 2, -1},
                        Case{int16_t{350}, 50, 4, -1}}) {
    if (c.cell >= 0) {
      card.DrawThisCard(c.raw);
      EXPECT_EQ(box->Shown(), c.cell) << c.raw.ToText();
    } else {
      // Halves round to the even suit; the cells lie beyond the grid.
      EXPECT_EQ(RaisedBy([&] { card.DrawThisCard(c.raw); }), 381);
    }
    // Value and suit are stored before drawing, so they keep the raw's parts even when drawing
    // raises.
    EXPECT_EQ(card.Value(), c.value) << c.raw.ToText();
    EXPECT_EQ(card.Suit(), c.suit) << c.raw.ToText();
  }
  // Text that is not a number raises 13.
  EXPECT_EQ(RaisedBy([&] { card.DrawThisCard(rt::Variant("three")); }), 13);
}

TEST_F(Attached, RedisplayingWithAnImageValue) {
  card.CardBack(3);
  card.MakeThisCard(7, 1);
  card.ReDisplayCardImage(int16_t{28});  // a multiple of 14: the back of that row
  EXPECT_EQ(card.Value(), 0);
  EXPECT_EQ(card.Suit(), 2);
  // Value 0 shows the back design, and back 3 is cell 2 × 14 = 28.
  EXPECT_EQ(box->Shown(), 28);

  card.MakeThisCard(7, 1);
  card.ReDisplayCardImage(int16_t{15});  // otherwise the value goes through DisplayCardValue
  EXPECT_EQ(card.Value(), 7);
  EXPECT_EQ(card.Suit(), 3);
  // The suit becomes 3, which is row 1, so 7 of suit 3 is drawn at 14 + 7.
  EXPECT_EQ(box->Shown(), 14 + 7);

  card.MakeThisCard(7, 1);
  card.ReDisplayCardImage(int16_t{70});  // 70 / 14 = 5
  EXPECT_EQ(card.Value(), 0);
  EXPECT_EQ(card.Suit(), 5);
}

TEST(DrawableCard, DisplayCardValue) {
  mhCardDeck card;
  card.MakeThisCard(12, 3);
  // The display value is 4 × value + suit: 4 × 12 + 3 = 51.
  EXPECT_EQ(card.DisplayCardValue(), 51);
  struct Case {
    int16_t v, value, suit;
  };
  // The setter takes value = v mod 14 and suit = v mod 4 with C-style signs: −15 gives −1 and −3,
  // and 32767 gives 7 and 3.
  for (Case c : {Case{7, 7, 3}, Case{51, 9, 3}, Case{0, 0, 0}, Case{-15, -1, -3}, Case{32767, 7, 3}}) {
    card.DisplayCardValue(c.v);
    EXPECT_EQ(card.Value(), c.value) << c.v;
    EXPECT_EQ(card.Suit(), c.suit) << c.v;
  }
  card.MakeThisCard(8192, 0);
  // 4 × 8192 does not fit in 16 bits, so reading the display value raises 6.
  EXPECT_EQ(RaisedBy([&] { card.DisplayCardValue(); }), 6);
}

TEST(DrawableCard, CreateDisplayCardValue) {
  struct Step {
    int16_t n, value, suit;
  };
  // One card through the steps: the suit row carries over when the quotient is not 0 to 3.
  mhCardDeck card;
  for (Step s : {Step{52, 0, 0}, Step{27, 7, 3}, Step{60, 7, 3}, Step{0, 1, 1}, Step{13, 2, 2}, Step{51, 10, 0},
                 Step{-1, 0, 0}, Step{-5, -2, 0}}) {
    card.CreateDisplayCardValue(s.n);
    EXPECT_EQ(card.Value(), s.value) << s.n;
    EXPECT_EQ(card.Suit(), s.suit) << s.n;
  }
}

TEST(DrawableCard, DeviceContextIsRecordedOnce) {
  mhCardDeck card;
  card.DeviceContext(5);
  // The first device context is kept and any later value is ignored.
  card.DeviceContext(9);
  EXPECT_EQ(card.DeviceContext(), 5);

  auto log = std::make_shared<Log>();
  mhCardDeck other;
  other.CreatePicture(std::make_shared<FakeBox>(log, 77));
  // CreatePicture takes the box's hDC only while none is recorded, and UseThisPictureBox does not
  // change it; card, which already holds 5, keeps it after CreatePicture.
  EXPECT_EQ(other.DeviceContext(), 77);
  other.UseThisPictureBox(std::make_shared<FakeBox>(log, 88));
  EXPECT_EQ(other.DeviceContext(), 77);
  card.CreatePicture(std::make_shared<FakeBox>(log, 99));
  EXPECT_EQ(card.DeviceContext(), 5);
}

TEST(DrawableCard, SwitchBackColorTradesRedAndBlueOnly) {
  rt::testing::ScriptDraws("ulvarine", {1});
  mhCardDeck card;
  ASSERT_EQ(card.BackColor(), 1);
  card.SwitchBackColor();  // the chosen colour starts at 0, which has no other
  EXPECT_EQ(card.BackColor(), 0);
  card.SwitchBackColor();
  EXPECT_EQ(card.BackColor(), 0);

  card.TheCardBacksShouldBe(1);
  EXPECT_EQ(card.BackColor(), 1);
  card.SwitchBackColor();
  EXPECT_EQ(card.BackColor(), 2);
  card.SwitchBackColor();
  EXPECT_EQ(card.BackColor(), 1);
  // Colours other than 1 and 2 are left unchanged by the switch.
  card.TheCardBacksShouldBe(5);
  card.SwitchBackColor();
  EXPECT_EQ(card.BackColor(), 5);
}

TEST(DrawableCard, WithoutAPictureBoxEveryMemberThatTouchesItRaises91) {
  struct Case {
    const char* name;
    std::function<void(mhCardDeck&)> call;
  };
  const std::vector<Case> cases = {
      {"ShowYourSelf", [](mhCardDeck& c) { c.ShowYourSelf(); }},
      {"HideYourSelf", [](mhCardDeck& c) { c.HideYourSelf(); }},
      {"Width", [](mhCardDeck& c) { c.Width(10); }},
      {"Height", [](mhCardDeck& c) { c.Height(10); }},
      {"Left", [](mhCardDeck& c) { c.Left(5); }},
      {"Top", [](mhCardDeck& c) { c.Top(5); }},
      {"Visible", [](mhCardDeck& c) { c.Visible(true); }},
      {"Enabled", [](mhCardDeck& c) { c.Enabled(true); }},
      {"Move", [](mhCardDeck& c) { c.Move(1, 2); }},
      {"RepositionCard", [](mhCardDeck& c) { c.RepositionCard(1, 2); }},
      {"ZOrder", [](mhCardDeck& c) { c.ZOrder(0); }},
      {"EraseImage", [](mhCardDeck& c) { c.EraseImage(); }},
      {"DisplayFaceDown", [](mhCardDeck& c) { c.DisplayFaceDown(); }},
      {"TurnCardOver", [](mhCardDeck& c) { c.TurnCardOver(); }},
      {"ShowTheCardOnTop", [](mhCardDeck& c) { c.ShowTheCardOnTop(); }},
      {"ShowTheCardBelow", [](mhCardDeck& c) { c.ShowTheCardBelow(); }},
      {"DisplayCard", [](mhCardDeck& c) { c.DisplayCard(3, 4); }},
      {"RotateTheCard", [](mhCardDeck& c) { c.RotateTheCard(std::make_shared<FakeBox>(std::make_shared<Log>())); }},
      {"CreatePicture(nothing)", [](mhCardDeck& c) { c.CreatePicture(nullptr); }},
      {"UseThisPictureBox(nothing)", [](mhCardDeck& c) { c.UseThisPictureBox(nullptr); }},
      {"GiveMeAPictureClip(nothing)", [](mhCardDeck& c) { c.GiveMeAPictureClip(nullptr); }},
  };
  // A fresh card for each case, so no earlier call can attach a box; handing in nothing raises 91
  // too.
  for (const Case& c : cases) {
    mhCardDeck card;
    EXPECT_EQ(RaisedBy([&] { c.call(card); }), 91) << c.name;
  }
}

TEST(DrawableCard, WhatWasStoredBeforeTheMissingBoxStaysStored) {
  mhCardDeck card;
  EXPECT_EQ(RaisedBy([&] { card.Width(10); }), 91);
  // The width is stored before the missing box is reached, so the failed call still changes what
  // the card reports.
  EXPECT_EQ(card.Width(), 10);
  EXPECT_EQ(RaisedBy([&] { card.Visible(true); }), 91);
  EXPECT_TRUE(card.Visible());
  EXPECT_EQ(RaisedBy([&] { card.DisplayCard(7, 8); }), 91);
  // DisplayCard stores the left, then raises before it stores the top.
  EXPECT_EQ(card.Left(), 7);
  EXPECT_EQ(card.Top(), 0);
  EXPECT_EQ(RaisedBy([&] { card.DisplayFaceDown(); }), 91);
}

TEST(DrawableCard, WithoutAPictureClipDrawingDrawsNothing) {
  mhCardDeck card;
  int64_t pumped = rt::DoEventsCount();
  card.MakeAndDrawThisCard(5, 2);
  card.Value(6);
  card.DrawThisCard(int16_t{312});
  card.DisplayFaceUp();
  card.TheCardBacksShouldBe(2);
  card.HeightOfPanel(4);
  // Value(6) is then overwritten by DrawThisCard(312), whose value part is 12, even with no clip
  // to draw from.
  EXPECT_EQ(card.Value(), 12);
  EXPECT_EQ(card.HeightOfPanel(), 4);
  EXPECT_GT(rt::DoEventsCount(), pumped);  // each redraw still lets events run

  // With a box but no clip, only the face-down picture needs the clip.
  auto log = std::make_shared<Log>();
  auto box = std::make_shared<FakeBox>(log);
  card.CreatePicture(box);
  card.ShowYourSelf();
  // ShowYourSelf draws nothing here, yet it does not raise.
  EXPECT_EQ(box->Shown(), -1);
  EXPECT_EQ(RaisedBy([&] { card.DisplayFaceDown(); }), 91);
}

TEST(DrawableCard, AClipWithoutABoxRaises91WhenItDraws) {
  auto log = std::make_shared<Log>();
  mhCardDeck card;
  card.GiveMeAPictureClip(std::make_shared<FakeClip>(log));
  EXPECT_EQ(RaisedBy([&] { card.MakeAndDrawThisCard(5, 2); }), 91);
  // The value is stored before the draw reaches the missing box.
  EXPECT_EQ(card.Value(), 5);
}

TEST(DrawableCard, HandingInTheClipCutsItIntoFourRowsOfFourteen) {
  auto log = std::make_shared<Log>();
  auto clip = std::make_shared<FakeClip>(log);
  mhCardDeck card;
  card.GiveMeAPictureClip(clip);
  // The clip is cut into 4 rows of 14 columns, giving the 56 cells the other tests index.
  EXPECT_EQ(*log, (Log{"Rows=4", "Cols=14"}));
}

TEST(DrawableCard, HandingInTheBoxPlacesItAndShowsTheCardFaceUp) {
  auto log = std::make_shared<Log>();
  auto box = std::make_shared<FakeBox>(log);
  mhCardDeck card;
  card.GiveMeAPictureClip(std::make_shared<FakeClip>(log));
  // 27 turns into 7 of suit 3, so the later draw is cell 14 + 7 = 21.
  card.HereIsYourData(11, 22, 80, 60, 27);  // top, left, height, width; card 27: 7 of suit 3
  EXPECT_EQ(card.Value(), 7);
  EXPECT_EQ(card.Suit(), 3);
  log->clear();
  card.CreatePicture(box);
  // The stored place and size go to the box in this order, and the clip rectangle then follows the
  // width and height of 60 and 80, less 2 each.
  EXPECT_EQ(*log, (Log{"Top=11", "Left=22", "Width=60", "Height=80", "ClipX=73", "ClipY=94", "ClipWidth=58",
                       "ClipHeight=78", "Cell=21", "Picture=21"}));
}

TEST(DrawableCard, HereIsYourDataLeavesTheBoxWhereItIs) {
  auto log = std::make_shared<Log>();
  auto box = std::make_shared<FakeBox>(log);
  mhCardDeck card;
  card.CreatePicture(box);
  log->clear();
  card.HereIsYourData(11, 22, 80, 60, 0);
  EXPECT_EQ(card.Top(), 11);
  EXPECT_EQ(card.Left(), 22);
  EXPECT_EQ(card.Height(), 80);
  EXPECT_EQ(card.Width(), 60);
  // With a box already attached, HereIsYourData only stores the values and sends nothing to the
  // box.
  EXPECT_TRUE(log->empty());
}

TEST(DrawableCard, HandingInTheBoxWithGeometry) {
  auto log = std::make_shared<Log>();
  auto box = std::make_shared<FakeBox>(log);
  mhCardDeck card;
  card.Name("dealer 1");
  // Height and width come from the box's inner size (its size less a border of 4).
  card.GiveMeAPictureObject(box, 84, 44, 12, 30);
  // The top argument goes to the box's ScaleTop, not its Top, while the left argument goes to its
  // Left.
  EXPECT_EQ(*log, (Log{"Height=84", "Width=44", "ScaleTop=12", "Left=30", "ScaleLeft=0", "Visible=1"}));
  // The card's height is the inner height × 1.3 and its width the inner width × 0.75: (84 − 4) ×
  // 1.3 = 104 and (44 − 4) × 0.75 = 30.
  EXPECT_EQ(card.Height(), 104);  // 80 x 1.3
  EXPECT_EQ(card.Width(), 30);    // 40 x 0.75
  EXPECT_EQ(card.Top(), 12);
  EXPECT_EQ(card.Left(), 0);  // the stored left is not the box's
  EXPECT_EQ(card.DeviceContext(), 77);
  EXPECT_EQ(box->Shown(), -1);  // nothing drawn

  // Without the optional parts: the box keeps its place, the card takes its inner size.
  log->clear();
  mhCardDeck plain;
  plain.GiveMeAPictureObject(box);
  // The box kept its earlier size, so the card again takes 104 by 30 from it.
  EXPECT_EQ(*log, (Log{"ScaleTop=0", "ScaleLeft=0", "Visible=1"}));
  EXPECT_EQ(plain.Height(), 104);
  EXPECT_EQ(plain.Width(), 30);
}

TEST(DrawableCard, TakingOverABoxOnAForm) {
  auto log = std::make_shared<Log>();
  auto box = std::make_shared<FakeBox>(log);
  box->Left(40);
  box->Top(50);
  box->Width(68);
  box->Height(94);
  auto clip = std::make_shared<FakeClip>(log);
  log->clear();
  mhCardDeck card;
  card.UseThisPictureBoxAndThisPictureClip(box, clip);
  // The box's own place and size are written back to it, and the clip is then cut into its grid.
  EXPECT_EQ(*log, (Log{"Height=94", "Width=68", "ScaleTop=50", "Left=40", "ScaleLeft=0", "Visible=1", "Rows=4",
                       "Cols=14"}));
  EXPECT_EQ(card.Top(), 50);
  EXPECT_EQ(card.Height(), 117);  // 90 x 1.3
  EXPECT_EQ(card.Width(), 48);    // 64 x 0.75
  card.MakeAndDrawThisCard(1, 4);
  // Suit 4 is row 2, so 1 of suit 4 is cell 28 + 1 = 29.
  EXPECT_EQ(box->Shown(), 29);
}

TEST_F(Attached, TurningOverShowsTheBackThenRedrawsTheCard) {
  card.MakeThisCard(5, 2);
  card.TurnCardOver();
  // The back is shown at cell 14, then 5 of suit 2 (3 × 14 + 5 = 47) is drawn with the same clip
  // rectangle, and finally the box is brought to the front.
  EXPECT_EQ(*log, (Log{"ClipX=73", "ClipY=94", "ClipWidth=62", "ClipHeight=88", "Cell=14", "Picture=14",
                       "ClipX=73", "ClipY=94", "ClipWidth=62", "ClipHeight=88", "Cell=47", "Picture=47",
                       "ZOrder=0"}));
}

TEST_F(Attached, FaceDownShowsCell14AndFaceUpRestoresThroughTheDisplayValue) {
  card.MakeThisCard(5, 2);
  card.DisplayFaceDown();
  EXPECT_EQ(box->Shown(), 14);
  EXPECT_EQ(card.Value(), 5);
  // The saved display value (4 x 5 + 2 = 22) comes back through the let: 22 mod 14 = 8,
  // 22 mod 4 = 2.
  card.DisplayFaceUp();
  EXPECT_EQ(card.Value(), 8);
  EXPECT_EQ(card.Suit(), 2);
  // Suit 2 is row 3: 3 × 14 + 8 = 50.
  EXPECT_EQ(box->Shown(), 42 + 8);
  // Only the first face-down saves; later ones keep it.
  card.MakeThisCard(1, 1);
  card.DisplayFaceDown();
  card.DisplayFaceUp();
  EXPECT_EQ(card.Value(), 8);
  card.DisplayDoubleDown();  // recorded only
  // The box still shows the face-up cell 50 after DisplayDoubleDown.
  EXPECT_EQ(box->Shown(), 50);
}

TEST_F(Attached, ShowingOnTopAndBelow) {
  card.MakeThisCard(2, 3);
  int64_t pumped = rt::DoEventsCount();
  card.ShowTheCardOnTop();
  EXPECT_EQ(log->back(), "ZOrder=0");
  // 2 of suit 3 is row 1: 14 + 2 = 16.
  EXPECT_EQ(box->Shown(), 16);
  EXPECT_GE(rt::DoEventsCount() - pumped, 3);  // two redraws and the pause before the z-order
  log->clear();
  card.ShowTheCardBelow();
  ASSERT_GE(log->size(), 2u);
  EXPECT_EQ((*log)[log->size() - 2], "ZOrder=1");
  // ShowTheCardBelow sends the box back (ZOrder 1) and then shows it.
  EXPECT_EQ(log->back(), "Visible=1");
}

TEST_F(Attached, PropertiesThatReachTheBox) {
  card.MakeThisCard(3, 1);
  card.Width(50);
  // Setting the width reaches the box and then redraws with the new clip width, 50 − 2; 3 of suit
  // 1 is cell 3.
  EXPECT_EQ(*log, (Log{"Width=50", "ClipX=73", "ClipY=94", "ClipWidth=48", "ClipHeight=88", "Cell=3", "Picture=3"}));
  log->clear();
  card.Enabled(true);
  EXPECT_EQ(log->front(), "Enabled=1");
  EXPECT_EQ(log->back(), "Picture=3");
  log->clear();
  card.Height(70);
  EXPECT_EQ(log->front(), "Height=70");
  EXPECT_EQ(log->back(), "Picture=3");
  log->clear();
  card.Left(9);
  card.Top(8);
  card.Visible(false);
  card.HideYourSelf();
  card.WidthOfPanel(3);
  card.VisiblePanel(true);
  card.OrvaneCardSuit(4);
  // Left, Top, Visible and HideYourSelf only set the box; the panel properties and OrvaneCardSuit
  // send nothing to it.
  EXPECT_EQ(*log, (Log{"Left=9", "Top=8", "Visible=0", "Visible=0"}));
  EXPECT_EQ(card.OrvaneCardSuit(), 4);
  log->clear();
  card.ShowYourSelf();
  EXPECT_EQ(log->front(), "Visible=1");
  EXPECT_EQ(log->back(), "Picture=3");
  log->clear();
  card.EraseImage();
  EXPECT_EQ(log->front(), "Cls");
  EXPECT_EQ(log->back(), "Picture=3");
  log->clear();
  card.ZOrder(1);
  EXPECT_EQ(*log, (Log{"ZOrder=1"}));
}

TEST_F(Attached, MovingTheBoxLeavesTheStoredPlace) {
  card.Left(10);
  card.Top(20);
  log->clear();
  card.Move(30, 40);
  // Move sets the box's top before its left and leaves the stored place unchanged.
  EXPECT_EQ(*log, (Log{"Top=40", "Left=30"}));
  card.RepositionCard(5, -3);
  // RepositionCard adds to the box's own position, 30 + 5 and 40 − 3, without touching the stored
  // 10 and 20.
  EXPECT_EQ(box->Left(), 35);
  EXPECT_EQ(box->Top(), 37);
  EXPECT_EQ(card.Left(), 10);
  EXPECT_EQ(card.Top(), 20);
  card.DisplayCard(1, 2);
  EXPECT_EQ(box->Left(), 1);
  EXPECT_EQ(box->Top(), 2);
  // DisplayCard sets both the box and the stored place.
  EXPECT_EQ(card.Left(), 1);
  EXPECT_EQ(card.Top(), 2);

  box->Left(32767);
  // 32767 + 1 overflows 16 bits, so 6 is raised and the box stays where it was.
  EXPECT_EQ(RaisedBy([&] { card.RepositionCard(1, 0); }), 6);
  EXPECT_EQ(box->Left(), 32767);
}
