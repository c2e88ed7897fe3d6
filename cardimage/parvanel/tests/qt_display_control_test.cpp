// The card picture source: which cell each card comes from, the one shared bitmap, the
// face files and their failures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "parvanel/parvanel.h"
#include "rt/error.h"
#include "rt/path.h"
#include "testfaces.h"

using namespace parvanel;
using namespace forms::testing;
using rt::testing::ErrorOf;

namespace {

// Each test here runs in a fresh temporary start folder holding Cards.Bmp as face set 1, so the
// first fetch's default load finds it.
struct PictureSource : ::testing::Test {
  rt::testing::TempStartFolder folder;
  PictureSource() { WriteFaces(folder, "Cards.Bmp", 1); }
};

// Shown pairs a face-set number with a cell; this builds the pair for the default set 1.
Shown Set1(int cell) { return {1, cell}; }

}  // namespace

TEST_F(PictureSource, EachCardComesFromItsCell) {
  struct Case {
    int16_t value, suit;
    int cell;
  };
  DisplayControl source;
  // Cell is value plus 14 per row: suit 1 is row 0, suit 3 row 1, suit 4 row 2 and suit 2 row 3.
  // So 13 of suit 2 gives 13 + 42 = 55, the last cell of the 4-by-14 clip.
  for (Case c : {Case{1, 1, 1}, Case{13, 2, 55}, Case{1, 3, 15}, Case{10, 4, 38}, Case{0, 3, 14}, Case{12, 2, 54}}) {
    EXPECT_EQ(ShownBy(source.FlipToThisCard(c.value, c.suit)), Set1(c.cell)) << c.value << " of " << c.suit;
    // The flipped cell is remembered, so a snatch with no argument repeats it.
    EXPECT_EQ(ShownBy(source.SnatchThisCard()), Set1(c.cell));
  }
}

TEST_F(PictureSource, SnatchWithoutACellGivesTheRememberedOne) {
  DisplayControl source;
  EXPECT_EQ(ShownBy(source.SnatchThisCard()), Set1(0));  // a new object: the joker
  source.FlipToThisCard(5, 3);
  EXPECT_EQ(ShownBy(source.SnatchThisCard()), Set1(19));
  // JokerCard shows cell 0 without replacing the remembered cell.
  EXPECT_EQ(ShownBy(source.JokerCard()), Set1(0));
  EXPECT_EQ(ShownBy(source.SnatchThisCard()), Set1(19));
  EXPECT_EQ(ShownBy(source.SnatchThisCard(rt::Variant(int16_t{40}))), Set1(40));
  EXPECT_EQ(ShownBy(source.SnatchThisCard()), Set1(19));  // a named cell is not remembered
}

TEST_F(PictureSource, CellNumbersAreRoundedDownAndCheckedByTheClip) {
  DisplayControl source;
  // 2.7 rounds down to 2, and a numeric string converts as a number.
  EXPECT_EQ(ShownBy(source.SnatchThisCard(rt::Variant(2.7))), Set1(2));
  EXPECT_EQ(ShownBy(source.SnatchThisCard(rt::Variant("55"))), Set1(55));
  // -0.5 rounds down to -1, below cell 0, and 56 is one past cell 55; the clip refuses both with
  // 381.
  EXPECT_EQ(ErrorOf([&] { source.SnatchThisCard(rt::Variant(-0.5)); }), 381);
  EXPECT_EQ(ErrorOf([&] { source.SnatchThisCard(rt::Variant(int16_t{56})); }), 381);
  // 40000 does not fit 16 bits, so overflow 6 comes before any clip check.
  EXPECT_EQ(ErrorOf([&] { source.SnatchThisCard(rt::Variant(40000.0)); }), 6);
  // A string that is not a number is a type mismatch, 13.
  EXPECT_EQ(ErrorOf([&] { source.SnatchThisCard(rt::Variant("Ace")); }), 13);
}

TEST_F(PictureSource, ASuitOutsideOneToFourIsRefusedAndStaysRemembered) {
  DisplayControl source;
  // For suit 0 the row offset is -14, so value 5 gives 5 - 14 = -9, which the clip refuses.
  for (int16_t suit : {0, 5, -1}) EXPECT_EQ(ErrorOf([&] { source.FlipToThisCard(5, suit); }), 381) << suit;
  EXPECT_EQ(ErrorOf([&] { source.SnatchThisCard(); }), 381);  // cell 5 - 14 was stored first
  EXPECT_EQ(ShownBy(source.FlipToThisCard(20, 0)), Set1(6));  // row -1 reaches cell 6
  // 32767 plus the suit-2 offset of 42 leaves the 16-bit range and raises overflow 6.
  EXPECT_EQ(ErrorOf([&] { source.FlipToThisCard(32767, 2); }), 6);
}

TEST_F(PictureSource, AFaceFileDeclaredThroughOneObjectChangesTheOthers) {
  WriteFaces(folder, "Low-ClumpCards.Bmp", 2);
  DisplayControl one, other;
  // 7 of suit 2 is 7 + 42 = 49, read from the default set 1.
  EXPECT_EQ(ShownBy(other.FlipToThisCard(7, 2)), Set1(49));
  one.DeclareNewCardsBMPFile("Low-ClumpCards.Bmp");
  // The panel is one per process, so a file declared through one object reaches every
  // DisplayControl; other's remembered cell 49 now comes from set 2.
  EXPECT_EQ(ShownBy(other.SnatchThisCard()), (Shown{2, 49}));
  EXPECT_EQ(ShownBy(one.JokerCard()), (Shown{2, 0}));
  EXPECT_EQ(DisplayControlPanel::Instance().theCardsBMPFile, "Low-ClumpCards.Bmp");
}

TEST_F(PictureSource, AFaceFileThatCannotBeReadKeepsTheFaces) {
  folder.WriteFile("Broken.Bmp", "not a picture at all");
  DisplayControl source;
  source.FlipToThisCard(9, 1);
  // A missing file raises 53, yet the name is already stored, because NewCardsBMPFile assigns it
  // before Reload reads.
  EXPECT_EQ(ErrorOf([&] { source.DeclareNewCardsBMPFile("Missing.Bmp"); }), 53);
  EXPECT_EQ(DisplayControlPanel::Instance().theCardsBMPFile, "Missing.Bmp");
  // The clip keeps the faces it had, so cell 9 still shows set 1.
  EXPECT_EQ(ShownBy(source.SnatchThisCard()), Set1(9));
  // A file that exists but holds no picture raises 481 instead.
  EXPECT_EQ(ErrorOf([&] { source.DeclareNewCardsBMPFile("Broken.Bmp"); }), 481);
  EXPECT_EQ(ShownBy(source.SnatchThisCard()), Set1(9));
}

TEST_F(PictureSource, TheFirstLoadReadsCardsBmpFromTheCurrentFolderOnce) {
  folder.MakeFolder("Stuff");
  WriteFaces(folder, "Stuff/Cards.Bmp", 3);
  rt::ChDir("Stuff");
  DisplayControl source;
  // The default load reads Cards.Bmp from the current folder, Stuff, whose faces are set 3.
  EXPECT_EQ(ShownBy(source.FlipToThisCard(1, 1)), (Shown{3, 1}));
  rt::ChDir("..");
  EXPECT_EQ(ShownBy(source.FlipToThisCard(2, 1)), (Shown{3, 2}));  // no second load
  // Only a displayed card sets this flag; the load does not.
  EXPECT_TRUE(DisplayControlPanel::Instance().ControlPanelLoaded);
}

TEST_F(PictureSource, ADeclarationBeforeTheFirstFetchReadsTheDefaultFileToo) {
  WriteFaces(folder, "Other.Bmp", 2);
  DisplayControl source;
  source.DeclareNewCardsBMPFile("Other.Bmp");
  // Faces were read, but no card has been shown yet, so the flag is still false.
  EXPECT_FALSE(DisplayControlPanel::Instance().ControlPanelLoaded);
  EXPECT_EQ(ShownBy(source.FlipToThisCard(3, 4)), (Shown{2, 31}));  // the declared faces stay
}

TEST(PictureSourceWithoutFaces, ADeclarationBeforeTheFirstFetchNeedsTheDefaultFile) {
  rt::testing::TempStartFolder folder;
  WriteFaces(folder, "Other.Bmp", 2);
  DisplayControl source;
  // With no Cards.Bmp the default load raises 53 before the declared file is read.
  EXPECT_EQ(ErrorOf([&] { source.DeclareNewCardsBMPFile("Other.Bmp"); }), 53);
  // Reload raised before Load set loaded_, so each fetch tries the default file again.
  EXPECT_EQ(ErrorOf([&] { source.JokerCard(); }), 53);
  // The panel did not load; once the default file is there the next fetch loads it.
  WriteFaces(folder, "Cards.Bmp", 1);
  EXPECT_EQ(ShownBy(source.JokerCard()), Set1(0));
}

// The library makes its clip through rt and hands it the path the system writes.
TEST(PictureSourceOnItsOwnClip, TheBitmapPathIsTheCurrentFolderABackslashAndTheName) {
  // Records each path it is asked to load. It returns a 1-by-1 image whose pixel carries the
  // requested cell index in its low bits, so the fetched cell can be read back without a bitmap.
  struct RecordingClip : rt::PictureClip {
    std::vector<std::string>* paths;
    int16_t rows = 1, cols = 1;
    void LoadPicture(std::string_view path) override { paths->emplace_back(path); }
    rt::Image Picture() const override { return {}; }
    void Picture(const rt::Image&) override {}
    int16_t Rows() const override { return rows; }
    void Rows(int16_t v) override { rows = v; }
    int16_t Cols() const override { return cols; }
    void Cols(int16_t v) override { cols = v; }
    int32_t ClipX() const override { return 0; }
    void ClipX(int32_t) override {}
    int32_t ClipY() const override { return 0; }
    void ClipY(int32_t) override {}
    int32_t ClipWidth() const override { return 0; }
    void ClipWidth(int32_t) override {}
    int32_t ClipHeight() const override { return 0; }
    void ClipHeight(int32_t) override {}
    rt::Image GraphicCell(int16_t index) const override { return rt::Image(1, 1, 0xFF000000u | uint32_t(index)); }
  };
  rt::testing::TempStartFolder folder;
  std::vector<std::string> paths;
  std::shared_ptr<RecordingClip> made;
  // Every clip rt makes from here on is a recording one; made keeps it so the test can check the
  // rows and columns the panel set.
  rt::InstallPictureClipMaker([&] {
    made = std::make_shared<RecordingClip>();
    made->paths = &paths;
    return made;
  });
  DisplayControl source;
  // 4 of suit 4 is 4 + 28 = 32, read back from the pixel's low 16 bits.
  EXPECT_EQ(source.FlipToThisCard(4, 4).At(0, 0) & 0xFFFF, 32u);
  source.DeclareNewCardsBMPFile("Low-ClumpCards.Bmp");
  std::string cur = rt::CurDir().string();
  // The default name starts with a backslash and Reload adds another, so the first path has two; a
  // declared name gets one.
  EXPECT_EQ(paths, (std::vector<std::string>{cur + "\\\\Cards.Bmp", cur + "\\Low-ClumpCards.Bmp"}));
  // The panel constructor sized the clip to 4 rows of 14 cells.
  EXPECT_EQ(made->rows, 4);
  EXPECT_EQ(made->cols, 14);
}

TEST(PictureSourceOnItsOwnClip, NoClipMakerMeansNoPanel) {
  rt::testing::TempStartFolder folder;
  rt::InstallPictureClipMaker([] { return std::shared_ptr<rt::PictureClip>(); });
  DisplayControl source;
  EXPECT_EQ(ErrorOf([&] { source.JokerCard(); }), 429);
}

TEST(DisplayControlPanelDesign, ItsCaptionAndLabels) {
  EXPECT_STREQ(DisplayControlPanel::kCaption, "Card-Display Control-Panel");
  EXPECT_STREQ(DisplayControlPanel::kLabels[0], "This Screen Should NEVER be Visible.");
  EXPECT_STREQ(DisplayControlPanel::kLabels[1], "Every Control on this Form is Invisible (including this one)");
}

TEST(CardDisplayPossibilitiesOfTheLibrary, KeepEveryName) {
  using P = CardDisplayPossibilities;
  EXPECT_EQ(int(P::NormalDisplayCard), 1);
  // NormalDisplayCard and FaceUpDisplayCard share the value 1, and DefaultDisplayMode is 1 as
  // well.
  EXPECT_EQ(int(P::FaceUpDisplayCard), 1);
  EXPECT_EQ(int(P::FaceDownDisplayCard), 2);
  EXPECT_EQ(int(P::DoubleDownDisplayCard), 3);
  EXPECT_EQ(int(P::DefaultDisplayMode), 1);
}
