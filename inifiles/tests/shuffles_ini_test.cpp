// The shuffles INI file.
#include <gtest/gtest.h>

#include <string>

#include "quillane/theShufflesINIFile.h"
#include "quillane_test_support.h"
#include "rt/array.h"

namespace quillane {
namespace {

using testing::ErrorOf;

// Each object loads pre-wash data at most once, so a second load needs a new theShufflesINIFile.
struct ShufflesTest : testing::IniFixture {
  theShufflesINIFile shuffles;
};

// Every number gets a blank behind it, e.g. Numbers(1, 3) is "1 2 3 ", because the loaders store
// only numbers that a blank ends.
std::string Numbers(int from, int to) {
  std::string text;
  for (int n = from; n <= to; ++n) text += std::to_string(n) + " ";
  return text;
}

TEST_F(ShufflesTest, PreWashFillsTheArrayColumnByColumnOnce) {
  Write("Shuffles.Ini", "[Cards and Shuffling]\nDeck3Collision=" + Numbers(1, 51) + "\n");
  rt::Array<int16_t> table({{1, 3}, {1, 17}});
  // Three rows pick the key Deck3Collision, and the 51 numbers fill the cells column by column, so
  // table(j, i) is (i - 1) x 3 + j; for example, table(2, 5) = 14.
  shuffles.LoadPreWashData(table);
  for (int i = 1; i <= 17; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(table(j, i), (i - 1) * 3 + j) << j << "," << i;
  rt::Array<int16_t> again({{1, 3}, {1, 17}});
  shuffles.LoadPreWashData(again);
  EXPECT_EQ(again(1, 1), 0);
  theShufflesINIFile other;
  rt::Array<int16_t> five({{1, 5}, {1, 17}});
  // This object's first load finds no Deck5Collision, yet it still counts as its one load, so the
  // next call leaves again at zero.
  other.LoadPreWashData(five);
  other.LoadPreWashData(again);
  EXPECT_EQ(again(1, 1), 0);
}

TEST_F(ShufflesTest, PreWashReadsTheFileSystemsShufflesFileWhenItNamesOne) {
  Write("Shuffles.Ini", "[Cards and Shuffling]\nDeck2Collision=1 2\n");
  Write("Other/Named.Ini", "[Cards and Shuffling]\nDeck2Collision=7 8\n");
  files->ShufflesIni(Path("Other\\Named.Ini"));
  INIFileSystem() = files;
  rt::Array<int16_t> table({{1, 2}, {1, 10}});
  shuffles.LoadPreWashData(table);
  // 7 comes from the named file, not the 1 in Shuffles.Ini, and the file system is installed
  // before the load.
  EXPECT_EQ(table(1, 1), 7);
}

TEST_F(ShufflesTest, PreWashShortRowsStartTheScanAgain) {
  // Only the last row may end with a number that has no blank behind it; earlier rows
  // go back to the value's start.
  Write("Shuffles.Ini", "[Cards and Shuffling]\nDeck2Collision=1 2 3\n");
  rt::Array<int16_t> table({{1, 2}, {1, 10}});
  shuffles.LoadPreWashData(table);
  EXPECT_EQ(table(1, 1), 1);
  EXPECT_EQ(table(2, 1), 2);
  EXPECT_EQ(table(1, 2), 0);  // "3" had no blank: not stored, scan restarts
  EXPECT_EQ(table(2, 2), 1);
  // In column order the cells cycle 1, 2, empty. Cell 19 is (1, 10), and 19 mod 3 = 1, so it holds
  // 1; cell 20 holds 2.
  EXPECT_EQ(table(1, 10), 1);
  EXPECT_EQ(table(2, 10), 2);
  Write("Shuffles.Ini", "[Cards and Shuffling]\nDeck2Collision=" + Numbers(1, 19) + "20\n");
  // A new object, since shuffles has had its one load; the cells it writes replace the earlier
  // ones.
  theShufflesINIFile last;
  last.LoadPreWashData(table);
  EXPECT_EQ(table(1, 2), 3);
  EXPECT_EQ(table(2, 10), 20);  // the last row takes a number that ends the value
  // A row beyond the caller's array: 9; a number beyond 16 bits: 6.
  Write("Shuffles.Ini", "[Cards and Shuffling]\nDeck2Collision=" + Numbers(1, 20) + "\n");
  theShufflesINIFile other;
  rt::Array<int16_t> shortTable({{1, 2}, {1, 3}});
  // 20 numbers for 2 rows need 10 columns, but the array has 3, so the load raises 9 after writing
  // the cells it could fill.
  EXPECT_EQ(ErrorOf([&] { other.LoadPreWashData(shortTable); }), 9);
  EXPECT_EQ(shortTable(2, 3), 6);
  Write("Shuffles.Ini", "[Cards and Shuffling]\nDeck2Collision=1 70000 \n");
  theShufflesINIFile big;
  EXPECT_EQ(ErrorOf([&] { big.LoadPreWashData(table); }), 6);
}

TEST_F(ShufflesTest, ADeck4CollisionOfTwentyRowsIsReadWhole) {
  Write("Shuffles.Ini", "[Cards and Shuffling]\nDeck4Collision=" + Numbers(10, 89) + "\n");
  rt::Array<int16_t> table({{1, 4}, {1, 20}});
  shuffles.LoadPreWashData(table);
  // 80 numbers fill 4 rows by 20 columns, and the last cell takes the 80th number, 10 + 79 = 89.
  EXPECT_EQ(table(4, 20), 89);
}

TEST_F(ShufflesTest, PickBufferAndZoneEntriesNeedTheirBlankEndedNumbers) {
  Write("Shuffles.Ini", "[Cards and Shuffling]\nPickBuffer3=1 2 3 4 \nPickBuffer4=1 2 3 4\nZoneData61=" +
                            Numbers(1, 12) + "\nZoneData81=" + Numbers(1, 15) + "\n");
  // PickBuffer3 holds four blank-ended numbers, so 2 is met and 3 raises 5. PickBuffer4's last
  // number has no blank, so it raises 5 even for 2.
  EXPECT_EQ(ErrorOf([&] { shuffles.ReadInPickBufferData(3, 2); }), 0);
  EXPECT_EQ(ErrorOf([&] { shuffles.ReadInPickBufferData(3, 3); }), 5);
  EXPECT_EQ(ErrorOf([&] { shuffles.ReadInPickBufferData(4, 2); }), 5);
  EXPECT_EQ(ErrorOf([&] { shuffles.ReadInPickBufferData(9, 5); }), 0);  // absent
  // Both arguments make the key, 6 and 1 giving ZoneData61. ZoneData81's 15 numbers fall short and
  // raise 5; an absent key raises nothing.
  EXPECT_EQ(ErrorOf([&] { shuffles.ReadInZoneData(6, 1); }), 0);
  EXPECT_EQ(ErrorOf([&] { shuffles.ReadInZoneData(8, 1); }), 5);
  // This is the length of the last value read, ZoneData81's even though that read raised: nine
  // one-digit numbers with blanks (18 characters) plus six two-digit ones (18).
  EXPECT_EQ(INICharsRead(), 36);
}

TEST_F(ShufflesTest, ReadYourDataFillsANewSettingsObject) {
  Write("Shuffles.Ini", "[Cards and Shuffling]\nSloppyIntertwine=3 7 \nMaximumDecks=8\nAutoSaveTheShoe=Yes\n");
  EXPECT_EQ(ShufflesSettings(), nullptr);
  // Each ReadYourData makes a new settings object, so later reads never hand back first.
  shuffles.ReadYourData();
  auto first = ShufflesSettings();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->SloppyIntertwine(1).ToInteger(), 3);
  EXPECT_EQ(first->SloppyIntertwine(2).ToInteger(), 7);
  // The numbers and settings go through an INI object without a file name: defaults.
  EXPECT_EQ(first->MaximumDecks(), 0);
  EXPECT_FALSE(first->AutoSaveTheShoe());
  // Cells take blank-ended pieces in order. "3" and the 7 of "3 7" lack a blank, the double blank
  // leaves an empty second piece, and "x" reads 0.
  struct Case {
    const char* value;
    int16_t cell1;
    int16_t cell2;
  } cases[] = {{"3", 0, 0}, {"3 7", 3, 0}, {"3  7 ", 3, 0}, {"x 9 ", 0, 9}};
  for (const Case& c : cases) {
    Write("Shuffles.Ini", std::string("[Cards and Shuffling]\nSloppyIntertwine=") + c.value + "\n");
    theShufflesINIFile other;
    other.ReadYourData();
    EXPECT_NE(ShufflesSettings(), first);
    EXPECT_EQ(ShufflesSettings()->SloppyIntertwine(1).ToInteger(), c.cell1) << c.value;
    EXPECT_EQ(ShufflesSettings()->SloppyIntertwine(2).ToInteger(), c.cell2) << c.value;
  }
}

TEST_F(ShufflesTest, DescriptorFields) {
  Write("Shuffles.Ini",
        "[Cards and Shuffling]\nBoxCardOrder07=Seven\nCardWash03=Wash three\n"
        "[Shuffle Descriptions]\nR12=Riffle twelve\nS=" +
            std::string(130, 'd') + "\n");
  // Keys take two digits, 7 giving BoxCardOrder07. Entries come back 128 characters long, padded
  // with NULs, and an absent entry comes back as 128 NULs.
  std::string box = shuffles.BoxCardDescriptorEntry(7);
  EXPECT_EQ(shuffles.DescriptorKey(), "BoxCardOrder07");
  ASSERT_EQ(box.size(), 128u);
  EXPECT_EQ(box.substr(0, box.find('\0')), "Seven");
  EXPECT_EQ(shuffles.BoxCardDescriptorEntry(8), std::string(128, '\0'));
  std::string wash = shuffles.WashDescriptionEntry(3);
  EXPECT_EQ(wash.size(), 128u);
  EXPECT_EQ(wash.substr(0, wash.find('\0')), "Wash three");
  std::string description = shuffles.ShuffleDescripton("S");
  EXPECT_EQ(description.size(), 128u);
  // The 130-character value is cut to 127 characters read, yet the result is still 128 long.
  EXPECT_EQ(INICharsRead(), 127);
  description = shuffles.ShuffleDescripton("R12");
  EXPECT_EQ(description.size(), 128u);
  EXPECT_EQ(description.substr(0, static_cast<size_t>(INICharsRead())), "Riffle twelve");
  EXPECT_EQ(description[13], '\0');
  // This returns the value's length, 10 for "Wash three", and sets DescriptorKey; an absent key
  // returns 0 and leaves INICharsRead alone.
  EXPECT_EQ(shuffles.WashDescriptorEntry(3), 10);
  EXPECT_EQ(shuffles.DescriptorKey(), "CardWash03");
  EXPECT_EQ(shuffles.WashDescriptorEntry(4), 0);
  EXPECT_EQ(INICharsRead(), 13);  // left as the last description read set it
}

}  // namespace
}  // namespace quillane
