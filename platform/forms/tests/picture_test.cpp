/*
 * These tests check the picture box, the picture clip, image conversion, the clipboard and the
 * Windows-1252 text functions. For the picture box they cover geometry, visibility, stacking,
 * device contexts and drawing. Drawing tests check that points set with PSet sit over the Picture,
 * are read back by Point, and are cleared by Cls or a new picture. GridBitmap and CellColour
 * colour each cell of a grid by its index, so one pixel shows which cell a cut image came from.
 * The PictureBoxTest fixture gives each test a 300×200 parent widget that owns the box.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "forms/clipboard.h"
#include "forms/picture.h"
#include "forms/text.h"
#include "rt/error.h"
#include "screenshot.h"
#include "testsupport.h"

namespace {

using rt::testing::ErrorOf;

// A bitmap of rows x cols cells of cellW x cellH, each cell one colour that names it
// (red = cell index, green = 0x40, blue = 0x80).
rt::Image GridBitmap(int rows, int cols, int cellW, int cellH) {
  // Example: GridBitmap(4, 14, 5, 5) is 70×20. At pixel (12, 7) the row is 7/5 = 1 and the column
  // is 12/5 = 2, so the cell is 1×14 + 2 = 16.
  rt::Image img(cols * cellW, rows * cellH);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      uint32_t cell = static_cast<uint32_t>((y / cellH) * cols + x / cellW);
      // The cell index goes into the red byte, under an opaque alpha. This gives each cell a
      // distinct colour for indexes up to 255.
      img.At(x, y) = 0xFF000000u | (cell << 16) | 0x4080u;
    }
  return img;
}

// This applies the same formula as GridBitmap, so a pixel can be compared with the cell it should
// come from.
uint32_t CellColour(int cell) { return 0xFF000000u | (static_cast<uint32_t>(cell) << 16) | 0x4080u; }

struct PictureBoxTest : ::testing::Test {
  QWidget form;
  // The box is a Qt child of form, which deletes it when the fixture ends.
  forms::PictureBox* box = new forms::PictureBox(&form);
  PictureBoxTest() { form.resize(300, 200); }
};

}  // namespace

TEST_F(PictureBoxTest, GeometryIsPixelsInTheParent) {
  box->Left(10);
  box->Top(20);
  box->Width(64);
  box->Height(90);
  EXPECT_EQ(box->geometry(), QRect(10, 20, 64, 90));
  EXPECT_EQ(box->Left(), 10);
  EXPECT_EQ(box->Top(), 20);
  EXPECT_EQ(box->Width(), 64);
  EXPECT_EQ(box->Height(), 90);
  // A negative width or height raises 380 and leaves the size unchanged.
  EXPECT_EQ(ErrorOf([&] { box->Width(-1); }), 380);
  EXPECT_EQ(ErrorOf([&] { box->Height(-5); }), 380);
  EXPECT_EQ(box->Width(), 64);
}

TEST_F(PictureBoxTest, VisibleAndEnabledReachTheWidget) {
  form.show();
  EXPECT_TRUE(box->Visible());
  EXPECT_TRUE(box->isVisible());
  box->Visible(false);
  EXPECT_FALSE(box->Visible());
  EXPECT_FALSE(box->isVisible());
  box->Visible(true);
  EXPECT_TRUE(box->isVisible());
  box->Enabled(false);
  EXPECT_FALSE(box->Enabled());
  EXPECT_FALSE(box->isEnabled());
  box->Enabled(true);
  EXPECT_TRUE(box->isEnabled());
}

TEST_F(PictureBoxTest, ZOrderDecidesWhichOfTwoOverlappingBoxesIsOnTop) {
  auto* other = new forms::PictureBox(&form);
  box->setGeometry(0, 0, 50, 50);
  other->setGeometry(20, 20, 50, 50);
  form.show();
  QPoint overlap(30, 30);
  // In Qt, a sibling created later stacks above an earlier one.
  EXPECT_EQ(form.childAt(overlap), other);  // made later, so on top
  // ZOrder(0) brings a box to the front and ZOrder(1) sends it to the back. Any other value, such
  // as 2, raises 5.
  box->ZOrder(0);
  EXPECT_EQ(form.childAt(overlap), box);
  box->ZOrder(1);
  EXPECT_EQ(form.childAt(overlap), other);
  other->ZOrder(1);
  EXPECT_EQ(form.childAt(overlap), box);
  EXPECT_EQ(ErrorOf([&] { box->ZOrder(2); }), 5);
}

TEST_F(PictureBoxTest, DeviceContextsAreNonZeroStableAndDistinct) {
  forms::PictureBox other(&form);
  // hDC is nonzero, the same on every call, and different for each box.
  EXPECT_NE(box->hDC(), 0);
  EXPECT_EQ(box->hDC(), box->hDC());
  EXPECT_NE(box->hDC(), other.hDC());
}

TEST_F(PictureBoxTest, PointsLieOverThePictureUntilClsOrANewPicture) {
  box->setGeometry(0, 0, 20, 10);
  rt::Image pic(8, 6, 0xFF102030u);  // smaller than the box
  box->Picture(pic);
  EXPECT_EQ(box->Picture(), pic);
  // Point reports colours with red in the low byte and no alpha. ARGB 0xFF102030 (red 0x10, green
  // 0x20, blue 0x30) therefore reads as 0x00302010.
  EXPECT_EQ(box->Point(1, 1), 0x00302010);
  // Inside the box but beyond the 8×6 picture, Point reads the box's background, not -1.
  int32_t background = box->Point(15, 8);  // beyond the picture: the box's own colour
  EXPECT_NE(background, -1);
  EXPECT_NE(background, 0x00302010);

  box->PSet(1, 1, 0x000000FF);  // red over the picture
  box->PSet(15, 8, 0x00FF0000);
  EXPECT_EQ(box->Point(1, 1), 0x000000FF);
  EXPECT_EQ(box->Point(15, 8), 0x00FF0000);
  // Drawing lives in its own layer over the picture, so the Picture property stays unchanged.
  EXPECT_EQ(box->Picture(), pic);  // drawing does not change the picture

  // Cls removes the drawing, so the picture and the background show through again.
  box->Cls();
  EXPECT_EQ(box->Point(1, 1), 0x00302010);
  EXPECT_EQ(box->Point(15, 8), background);

  box->PSet(2, 2, 0x0000FF00);
  // Assigning a new picture also clears earlier drawing, so (2, 2) reads the new white picture.
  box->Picture(rt::Image(4, 4, 0xFFFFFFFFu));
  EXPECT_EQ(box->Point(2, 2), 0x00FFFFFF);
}

TEST_F(PictureBoxTest, PointsOutsideTheBoxAreIgnoredAndReadAsMinusOne) {
  box->setGeometry(0, 0, 10, 10);
  // A 10-pixel box spans 0 to 9. Coordinates outside that range, including fractional -0.5, are
  // ignored by PSet and read back as -1 by Point.
  for (auto [x, y] : {std::pair{-1.0, 0.0}, {0.0, -1.0}, {10.0, 0.0}, {0.0, 10.0}, {-0.5, 3.0}}) {
    box->PSet(x, y, 0x00123456);
    EXPECT_EQ(box->Point(x, y), -1) << x << "," << y;
  }
  EXPECT_NE(box->Point(9, 9), -1);
  EXPECT_NE(box->Point(9, 9), 0x00123456);
}

TEST_F(PictureBoxTest, DrawingSurvivesTheBoxGrowing) {
  box->setGeometry(0, 0, 10, 10);
  box->PSet(3, 4, 0x00ABCDEF);
  // Widening the box keeps the existing drawing and makes the new area drawable.
  box->Width(30);
  box->PSet(25, 4, 0x00010203);
  EXPECT_EQ(box->Point(3, 4), 0x00ABCDEF);
  EXPECT_EQ(box->Point(25, 4), 0x00010203);
}

TEST_F(PictureBoxTest, ScaleModesMapInnerCoordinatesToPixels) {
  box->setGeometry(0, 0, 64, 90);
  EXPECT_EQ(box->ScaleMode(), rt::ScaleUnits::Pixels);
  EXPECT_DOUBLE_EQ(box->ScaleWidth(), 64);
  EXPECT_DOUBLE_EQ(box->ScaleHeight(), 90);

  box->ScaleMode(rt::ScaleUnits::Twips);
  EXPECT_DOUBLE_EQ(box->ScaleWidth(), 64 * 15);
  EXPECT_DOUBLE_EQ(box->ScaleHeight(), 90 * 15);
  // In twips, (150, 300) is pixel (150/15, 300/15) = (10, 20).
  box->PSet(150, 300, 0x00000080);  // pixel 10, 20
  box->ScaleMode(rt::ScaleUnits::Pixels);
  EXPECT_EQ(box->Point(10, 20), 0x00000080);

  // Moving the origin keeps the unit and makes the mode User.
  box->ScaleTop(100);
  box->ScaleLeft(50);
  EXPECT_EQ(box->ScaleMode(), rt::ScaleUnits::User);
  EXPECT_DOUBLE_EQ(box->ScaleWidth(), 64);
  EXPECT_EQ(box->Point(60, 120), 0x00000080);
  EXPECT_EQ(box->Point(10, 20), -1);
  // Going back to Pixels resets the origin to 0, 0.
  box->ScaleMode(rt::ScaleUnits::Pixels);
  EXPECT_DOUBLE_EQ(box->ScaleLeft(), 0);
  EXPECT_DOUBLE_EQ(box->ScaleTop(), 0);
  EXPECT_EQ(box->Point(10, 20), 0x00000080);
}

TEST_F(PictureBoxTest, ScreenshotOfAPictureWithDrawingOverIt) {
  box->setGeometry(8, 8, 70, 100);
  // The 4×14 grid of 5×5 cells is 70×20 and sits at (8, 8). The red diagonal from (0, 0) to (59,
  // 59) runs below the picture into the 100-pixel-high box.
  rt::Image grid = GridBitmap(4, 14, 5, 5);
  box->Picture(grid);
  for (int i = 0; i < 60; ++i) box->PSet(i, i, 0x000000FF);
  form.resize(90, 120);
  form.show();
  QString path = forms::testing::SaveScreenshot(form, "forms_picture_box");
  QImage shot(path);
  ASSERT_FALSE(shot.isNull());
  // Screenshot pixel (28, 28) is box pixel (20, 20), which lies on the diagonal.
  EXPECT_EQ(shot.pixelColor(8 + 20, 8 + 20), QColor(255, 0, 0));
  // Box pixel (6, 1) is in column 6/5 = 1 of row 0, which is cell 1.
  EXPECT_EQ(shot.pixel(8 + 6, 8 + 1), CellColour(1));
}

TEST(FormsPictureClip, CutsTheBitmapIntoNumberedCells) {
  forms::PictureClip clip;
  // The bitmap is 84×28, so with 4 rows and 14 columns every cell is 6×7.
  clip.Picture(GridBitmap(4, 14, 6, 7));
  clip.Rows(4);
  clip.Cols(14);
  // The chosen cells cover row starts and ends: 13 is row 0, column 13; 14 is row 1, column 0; 27
  // is row 1, column 13; 55 is the last cell.
  for (int cell : {0, 1, 13, 14, 27, 42, 55}) {
    rt::Image img = clip.GraphicCell(static_cast<int16_t>(cell));
    ASSERT_EQ(img.width, 6);
    ASSERT_EQ(img.height, 7);
    EXPECT_EQ(img.At(0, 0), CellColour(cell)) << cell;
    EXPECT_EQ(img.At(5, 6), CellColour(cell)) << cell;
  }
  // A cell index outside 0 to 55 raises 381. Rows(0) and Cols(-2) raise 380, and Rows and Cols
  // keep their earlier values.
  EXPECT_EQ(ErrorOf([&] { clip.GraphicCell(56); }), 381);
  EXPECT_EQ(ErrorOf([&] { clip.GraphicCell(-1); }), 381);
  EXPECT_EQ(ErrorOf([&] { clip.Rows(0); }), 380);
  EXPECT_EQ(ErrorOf([&] { clip.Cols(-2); }), 380);
  EXPECT_EQ(clip.Rows(), 4);
  EXPECT_EQ(clip.Cols(), 14);
}

// A cell shown from the clip's kept cells gives the box what the copied cell gives it, for
// every cell, after the grid or the bitmap changes, and with a clip of another kind; a
// bad index raises 381 and leaves the box as it was.
TEST_F(PictureBoxTest, ACellShownFromTheClipIsTheCopiedCell) {
  forms::PictureBox* other = new forms::PictureBox(&form);
  forms::PictureClip clip;
  clip.Picture(GridBitmap(4, 14, 6, 7));
  auto compare = [&](int cells) {
    for (int cell = 0; cell < cells; ++cell) {
      // A point is drawn before each cell is shown, to check that PictureOfCell discards drawing
      // just as assigning Picture does.
      box->PSet(1, 1, 0x123456);
      box->PictureOfCell(clip, static_cast<int16_t>(cell));
      other->Picture(clip.GraphicCell(static_cast<int16_t>(cell)));
      ASSERT_EQ(box->Picture(), other->Picture()) << cell;
      ASSERT_EQ(box->Point(1, 1), other->Point(1, 1)) << cell;  // what was drawn is gone
    }
  };
  clip.Rows(4);
  clip.Cols(14);
  compare(56);
  // With 7 columns over the same 84-pixel width, each cell is 12 wide and there are 28 cells.
  clip.Cols(7);  // cells twice as wide
  compare(28);
  clip.Picture(GridBitmap(2, 7, 3, 5));
  compare(28);
  // Index 28 is out of range, so the call raises 381. The box keeps the last cell shown, which
  // still equals the other box's picture.
  EXPECT_EQ(ErrorOf([&] { box->PictureOfCell(clip, 28); }), 381);
  EXPECT_EQ(box->Picture(), other->Picture());
  forms::PictureClip empty;
  // A clip with no bitmap gives the box an empty picture.
  box->PictureOfCell(empty, 0);
  EXPECT_TRUE(box->Picture().Empty());

  // A clip of another kind is asked for the cell.
  struct PlainClip : rt::PictureClip {
    void LoadPicture(std::string_view) override {}
    rt::Image Picture() const override { return {}; }
    void Picture(const rt::Image&) override {}
    int16_t Rows() const override { return 1; }
    void Rows(int16_t) override {}
    int16_t Cols() const override { return 1; }
    void Cols(int16_t) override {}
    int32_t ClipX() const override { return 0; }
    void ClipX(int32_t) override {}
    int32_t ClipY() const override { return 0; }
    void ClipY(int32_t) override {}
    int32_t ClipWidth() const override { return 0; }
    void ClipWidth(int32_t) override {}
    int32_t ClipHeight() const override { return 0; }
    void ClipHeight(int32_t) override {}
    rt::Image GraphicCell(int16_t) const override { return rt::Image(2, 3, 0xFF112233u); }
  } plain;
  box->PictureOfCell(plain, 0);
  EXPECT_EQ(box->Picture(), rt::Image(2, 3, 0xFF112233u));
}

TEST(FormsPictureClip, TheClipRectangleLeavesTheCellsAlone) {
  forms::PictureClip clip;
  clip.Picture(GridBitmap(4, 14, 6, 7));
  clip.Rows(4);
  clip.Cols(14);
  rt::Image before = clip.GraphicCell(15);
  // The clip rectangle is stored and read back, but GraphicCell(15) is the same as before it was
  // set.
  clip.ClipX(73);
  clip.ClipY(94);
  clip.ClipWidth(62);
  clip.ClipHeight(88);
  EXPECT_EQ(clip.ClipX(), 73);
  EXPECT_EQ(clip.ClipY(), 94);
  EXPECT_EQ(clip.ClipWidth(), 62);
  EXPECT_EQ(clip.ClipHeight(), 88);
  EXPECT_EQ(clip.GraphicCell(15), before);
}

TEST(FormsPictureClip, WithoutABitmapCellsAreEmpty) {
  forms::PictureClip clip;
  clip.Rows(4);
  clip.Cols(14);
  // Without a bitmap, every cell is an empty image.
  EXPECT_TRUE(clip.GraphicCell(3).Empty());
}

TEST(FormsPictureClip, LoadsABitmapFileByTheSystemsPath) {
  rt::testing::TempStartFolder folder;
  folder.MakeFolder("Stuff");
  // A 56×16 grid of 4×4 cells is saved as a BMP file under Stuff.
  ASSERT_TRUE(forms::ToQImage(GridBitmap(4, 14, 4, 4)).save(QString::fromStdString((folder.Path() / "Stuff" / "Cards.bmp").string()), "BMP"));
  forms::PictureClip clip;
  // The path uses a backslash and different letter case from the saved file, and is taken relative
  // to the start folder.
  clip.LoadPicture("Stuff\\CARDS.BMP");
  clip.Rows(4);
  clip.Cols(14);
  EXPECT_EQ(clip.Picture().width, 56);
  // Cell 29 is row 2, column 1, since 29 = 2×14 + 1.
  EXPECT_EQ(clip.GraphicCell(29).At(2, 2), CellColour(29));

  // A missing file raises 53 and a file that is not a bitmap raises 481. Neither failure replaces
  // the loaded bitmap.
  EXPECT_EQ(ErrorOf([&] { clip.LoadPicture("Stuff\\Missing.Bmp"); }), 53);
  folder.WriteFile("Stuff/NotAPicture.Bmp", "BM this is no bitmap");
  EXPECT_EQ(ErrorOf([&] { clip.LoadPicture("Stuff\\NotAPicture.Bmp"); }), 481);
  EXPECT_EQ(clip.Picture().width, 56);  // a failed load keeps the bitmap
}

TEST(FormsImages, QtRoundTripKeepsEveryPixel) {
  rt::Image img = GridBitmap(2, 3, 2, 2);
  // The half-transparent alpha must survive the conversion to QImage and back.
  img.At(0, 0) = 0x80FF00FFu;  // half transparent
  EXPECT_EQ(forms::FromQImage(forms::ToQImage(img)), img);
  // An empty image converts to a null QImage, and a null QImage converts back to an empty image.
  EXPECT_TRUE(forms::ToQImage(rt::Image()).isNull());
  EXPECT_TRUE(forms::FromQImage(QImage()).Empty());
}

TEST(FormsClipboard, HoldsAPictureAndAText) {
  rt::Image img = GridBitmap(1, 2, 3, 3);
  // A picture put on the clipboard reads back unchanged.
  forms::Clipboard::SetData(img);
  EXPECT_EQ(forms::Clipboard::GetData(), img);

  const std::string text = "Caf\xE9 \x80 5 \x93quoted\x94";  // Windows-1252 bytes
  forms::Clipboard::SetText(text);
  EXPECT_EQ(forms::Clipboard::GetText(), text);

  // Clear removes both the picture and the text.
  forms::Clipboard::Clear();
  EXPECT_TRUE(forms::Clipboard::GetData().Empty());
  EXPECT_EQ(forms::Clipboard::GetText(), "");
}

TEST(FormsText, Windows1252RoundTripsEveryByte) {
  std::string all;
  // Every byte from 1 to 255 must survive conversion to QString and back; the loop leaves out NUL.
  for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
  EXPECT_EQ(forms::ToWindows1252(forms::FromWindows1252(all)), all);
  // Byte 0x80 becomes the single character U+20AC.
  EXPECT_EQ(forms::FromWindows1252("\x80"), QString(QChar(0x20AC)));
  // Converting back to bytes puts '?' in place of each character it cannot map, as the expected
  // text shows.
  EXPECT_EQ(forms::ToWindows1252(QString::fromUtf8("\xE2\x82\xAC \xE4\xB8\xAD \xF0\x9F\x82\xA1")), "\x80 ? ?");
}
