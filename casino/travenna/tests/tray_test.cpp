/*
 * Tests the display side of the chip tray. ClayChip holds a current and a future block of position
 * and visibility, plus a flag that marks the current block as changed. DisplayChip pairs a
 * ClayChip, made on first use by FillCheck, with a label and pushes the current block onto it.
 * ChipCol is a last-in, first-out column of display chips with counts and values, and Checks sorts
 * chips into columns by value. FakeLabel counts how often it is moved or shown, so the tests can
 * see which chips were redrawn. Error 91 means a missing label or an empty column, and 6 means a
 * 16-bit or byte overflow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "rt/label.h"
#include "testsupport.h"
#include "travenna/ChipTray.h"

using namespace travenna;
using rt::testing::ErrorOf;

namespace {

// A label that records what it is told.
class FakeLabel final : public rt::LabelSurface {
 public:
  float Top() const override { return top; }
  // Top and Left each count as a move, so drawing one chip adds 2 moves.
  void Top(float v) override {
    top = v;
    ++moves;
  }
  float Left() const override { return left; }
  void Left(float v) override {
    left = v;
    ++moves;
  }
  bool Visible() const override { return visible; }
  void Visible(bool v) override {
    visible = v;
    ++shows;
  }
  bool Enabled() const override { return enabled; }
  void Enabled(bool v) override { enabled = v; }

  // The starting values are -1 and false, so a label that was never drawn can be told apart from
  // one drawn at the origin.
  float top = -1;
  float left = -1;
  bool visible = false;
  bool enabled = false;
  int moves = 0;  // Top and Left sets
  int shows = 0;  // Visible sets
};

// The value goes into the chip's ClayChip through FillCheck, and the fake label is attached, so
// the chip can be drawn.
struct LabelledChip {
  std::shared_ptr<DisplayChip> chip = std::make_shared<DisplayChip>();
  std::shared_ptr<FakeLabel> label = std::make_shared<FakeLabel>();
  explicit LabelledChip(int16_t value = 1) {
    chip->FillCheck()->ChipValue(value);
    chip->PointChipLabelTo(label);
  }
};

// The 16-bit flags use -1 for true: a new chip is at the origin, visible and enabled, and
// unmarked.
TEST(ClayChip, NewChipIsShownAtTheOriginAndNotModified) {
  ClayChip clay;
  EXPECT_FALSE(clay.CurrentChipHasBeenModified());
  EXPECT_FALSE(clay.FutureChipHasBeenModified());
  int16_t top = 9, left = 9, visible = 9, enabled = 9;
  clay.FillinCurrentChipDisplayParameters(top, left, visible, enabled);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(visible, -1);
  EXPECT_EQ(enabled, -1);
  EXPECT_EQ(clay.ChipValue(), 0);
  EXPECT_EQ(clay.ThisChipIndex(), 0);
  EXPECT_EQ(clay.ThisChipLabelIndex(), 0);
}

// Forcing a location marks the current block as changed. Copying the parameters out clears the
// mark; SetVisibility does not.
TEST(ClayChip, ForcedLocationMarksUntilFilledIn) {
  ClayChip clay;
  clay.ForceCurrentChipLocation(120, -30);
  EXPECT_TRUE(clay.CurrentChipHasBeenModified());
  clay.SetVisibility(false);  // leaves the mark alone
  EXPECT_TRUE(clay.CurrentChipHasBeenModified());
  int16_t top = 0, left = 0, visible = 0, enabled = 0;
  clay.FillinCurrentChipDisplayParameters(top, left, visible, enabled);
  EXPECT_EQ(top, 120);
  EXPECT_EQ(left, -30);
  EXPECT_EQ(visible, 0);
  EXPECT_EQ(enabled, -1);
  EXPECT_FALSE(clay.CurrentChipHasBeenModified());

  clay.ForceCurrentChipLocation(5, 5);
  clay.MakeFutureChipCurrent();  // the never-written future: origin, hidden, disabled
  // Making the future block current clears the mark left by the forced location.
  EXPECT_FALSE(clay.CurrentChipHasBeenModified());
  clay.FillinCurrentChipDisplayParameters(top, left, visible, enabled);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(visible, 0);
  EXPECT_EQ(enabled, 0);
}

// PointChipTo sets the label index, and a later ThisChipLabelIndex set replaces it. SetTrayColumn
// changes none of the values read back.
TEST(ClayChip, PlainProperties) {
  ClayChip clay;
  clay.ChipValue(-25);
  clay.ThisChipIndex(4);
  clay.PointChipTo(7);
  EXPECT_EQ(clay.ThisChipLabelIndex(), 7);
  clay.ThisChipLabelIndex(8);
  clay.SetTrayColumn(3);
  EXPECT_EQ(clay.ChipValue(), -25);
  EXPECT_EQ(clay.ThisChipIndex(), 4);
  EXPECT_EQ(clay.ThisChipLabelIndex(), 8);
}

// Drawing copies the forced location onto the label and clears the mark. Visibility 0 hides and
// disables the label, and any other number, such as 7, shows and enables it.
TEST(DisplayChip, ShowsItsCurrentBlockOnTheLabel) {
  LabelledChip c(5);
  EXPECT_EQ(c.chip->ChipValue(), 5);
  c.chip->FillCheck()->ForceCurrentChipLocation(300, 450);
  c.chip->DisplayCurrentChip();
  EXPECT_EQ(c.label->top, 300.0f);
  EXPECT_EQ(c.label->left, 450.0f);
  EXPECT_TRUE(c.label->visible);
  EXPECT_TRUE(c.label->enabled);
  EXPECT_FALSE(c.chip->FillCheck()->CurrentChipHasBeenModified());

  c.chip->Visibility(0);
  EXPECT_FALSE(c.label->visible);
  EXPECT_FALSE(c.label->enabled);
  c.chip->Visibility(7);
  EXPECT_TRUE(c.label->visible);
  EXPECT_TRUE(c.label->enabled);
  c.chip->Visibility(0);
  c.chip->MakeChipVisible();
  EXPECT_TRUE(c.label->visible);
  EXPECT_TRUE(c.label->enabled);
}

// With no label, or after the label is let go, each drawing call raises 91. The label's show count
// of 0 proves the released label was never touched.
TEST(DisplayChip, WithoutALabelRaises91) {
  DisplayChip chip;
  EXPECT_EQ(ErrorOf([&] { chip.DisplayCurrentChip(); }), 91);
  EXPECT_EQ(ErrorOf([&] { chip.MakeChipVisible(); }), 91);
  EXPECT_EQ(ErrorOf([&] { chip.Visibility(-1); }), 91);
  auto label = std::make_shared<FakeLabel>();
  chip.PointChipLabelTo(label);
  chip.PointChipLabelTo(nullptr);  // lets the label go
  EXPECT_EQ(ErrorOf([&] { chip.MakeChipVisible(); }), 91);
  EXPECT_EQ(label->shows, 0);
}

// The ClayChip made on first use is returned again on each later call. A ClayChip set in its place
// becomes the source of ChipValue.
TEST(DisplayChip, FillCheckIsMadeOnFirstUseAndCanBeReplaced) {
  DisplayChip chip;
  auto first = chip.FillCheck();
  EXPECT_EQ(chip.FillCheck(), first);
  auto other = std::make_shared<ClayChip>();
  other->ChipValue(100);
  chip.FillCheck(other);
  EXPECT_EQ(chip.ChipValue(), 100);
}

// Indexes count up from 1 in the chip's 16-bit counter; asking for one past 32767 raises 6.
TEST(DisplayChip, NextChipIndexCountsUpToTheIntegerLimit) {
  DisplayChip chip;
  EXPECT_EQ(chip.GetNextChipIndex(), 1);
  EXPECT_EQ(chip.GetNextChipIndex(), 2);
  for (int i = 3; i <= 32767; ++i) chip.GetNextChipIndex();
  EXPECT_EQ(ErrorOf([&] { chip.GetNextChipIndex(); }), 6);
}

// ChipsInColumn gives the count as a Long variant. Chips come back in reverse order of giving: c,
// then b, then a.
TEST(ChipCol, ChipsComeBackLastInFirstOut) {
  ChipCol col;
  LabelledChip a, b, c;
  c.label->visible = true;
  EXPECT_TRUE(col.GiveAChip(a.chip));
  EXPECT_TRUE(col.GiveAChip(b.chip));
  EXPECT_TRUE(col.GiveAChip(c.chip));
  EXPECT_EQ(a.label->shows, 0);  // GiveAChip leaves visibility alone
  EXPECT_EQ(col.ChipCount(), 3);
  EXPECT_EQ(col.ChipsInColumn().Type(), rt::VarType::Long);
  EXPECT_EQ(col.ChipsInColumn().ToLong(), 3);
  std::shared_ptr<DisplayChip> taken;
  for (const auto* expected : {&c, &b, &a}) {
    EXPECT_TRUE(col.TakeAChip(taken));
    EXPECT_EQ(taken, expected->chip);
    EXPECT_FALSE(expected->label->visible);  // hidden as it leaves
  }
  EXPECT_EQ(col.ChipCount(), 0);
}

// An empty column clears the argument before raising 91.
TEST(ChipCol, TakeFromAnEmptyColumn) {
  ChipCol col;
  LabelledChip held;
  std::shared_ptr<DisplayChip> into = held.chip;
  // The argument is cleared to null before the error, so it no longer holds the chip it had.
  EXPECT_EQ(ErrorOf([&] { col.TakeAChip(into); }), 91);
  EXPECT_EQ(into, nullptr);
}

// A chip without a label raises 91 and is not added to the column.
TEST(ChipCol, GiveAVisibleChipShowsItFirst) {
  ChipCol col;
  LabelledChip a;
  EXPECT_TRUE(col.GiveAVisibleChip(a.chip));
  EXPECT_TRUE(a.label->visible);
  EXPECT_TRUE(a.label->enabled);
  EXPECT_EQ(col.ChipCount(), 1);
  DisplayChip unlabelled;
  auto bare = std::make_shared<DisplayChip>();
  EXPECT_EQ(ErrorOf([&] { col.GiveAVisibleChip(bare); }), 91);
  EXPECT_EQ(col.ChipCount(), 1);
}

// A refresh draws again only the chips marked changed, once each, bottom first; a
// pending future block is made current first, which unmarks it.
TEST(ChipCol, RefreshRedrawsOnlyChangedChipsOnce) {
  // Only chips 1 and 3 are marked, so each of them gets 2 moves (Top and Left) and the others get
  // none.
  ChipCol col;
  std::vector<LabelledChip> chips(4);
  for (auto& c : chips) col.GiveAChip(c.chip);
  chips[1].chip->FillCheck()->ForceCurrentChipLocation(10, 20);
  chips[3].chip->FillCheck()->ForceCurrentChipLocation(30, 40);
  col.DisplayChipsInColumn();
  const std::vector<int> movesAfterFirst = {0, 2, 0, 2};
  for (size_t i = 0; i < chips.size(); ++i) EXPECT_EQ(chips[i].label->moves, movesAfterFirst[i]) << i;
  EXPECT_EQ(chips[1].label->top, 10.0f);
  EXPECT_EQ(chips[3].label->left, 40.0f);
  col.DisplayChipsInColumn();  // nothing changed since
  for (size_t i = 0; i < chips.size(); ++i) EXPECT_EQ(chips[i].label->moves, movesAfterFirst[i]) << i;
  // A direct draw ignores the mark, so chip 0 gets its first 2 moves here.
  chips[0].chip->DisplayCurrentChip();  // called directly it always draws
  EXPECT_EQ(chips[0].label->moves, 2);
}

// ActualColumnValue is a separate float and does not change the integer ColumnValue.
TEST(ChipCol, CountsAndValues) {
  ChipCol col;
  EXPECT_EQ(col.ColumnValue(), 0);
  EXPECT_EQ(col.ActualColumnValue(), 0.0f);
  col.ActualColumnValue(2.5f);
  EXPECT_EQ(col.ActualColumnValue(), 2.5f);
  EXPECT_EQ(col.ColumnValue(), 0);
  col.ColumnValue(25);
  EXPECT_EQ(col.ColumnValue(), 25);

  // The starting count works out as 10 + 5 - 2 = 13.
  col.SetStartingChipCount(10);
  col.AddToStartingChips(5);
  col.AddToStartingChipCount(-2);
  EXPECT_EQ(col.StartingChipCount(), 13);
  col.SetStartingChipCount(32767);
  // Past 32767 both additions raise 6 and leave the count as it was.
  EXPECT_EQ(ErrorOf([&] { col.AddToStartingChips(1); }), 6);
  EXPECT_EQ(ErrorOf([&] { col.AddToStartingChipCount(1); }), 6);
  EXPECT_EQ(col.StartingChipCount(), 32767);

  // MinimumChecks takes 0 to 255; 256 and -1 raise 6 and keep the old value.
  col.MinimumChecks(255);
  EXPECT_EQ(col.MinimumChecks(), 255);
  EXPECT_EQ(ErrorOf([&] { col.MinimumChecks(256); }), 6);
  EXPECT_EQ(ErrorOf([&] { col.MinimumChecks(-1); }), 6);
  EXPECT_EQ(col.MinimumChecks(), 255);
}

TEST(ChipCol, CountBeyond32767Raises6) {
  Checks tray;
  auto chip = std::make_shared<DisplayChip>();
  chip->FillCheck()->ChipValue(5);
  // The value 5 sends the chip to column 3, so ChipsLeft(3) overflows once the column holds 32768
  // chips.
  for (int i = 0; i < 32768; ++i) tray.GiveAChip(chip);
  EXPECT_EQ(ErrorOf([&] { tray.ChipsLeft(3); }), 6);
  ChipCol col;
  for (int i = 0; i < 32768; ++i) col.GiveAChip(chip);
  // The variant still holds 32768, but ChipCount cannot give it as 16 bits and raises 6.
  EXPECT_EQ(col.ChipsInColumn().ToLong(), 32768);
  EXPECT_EQ(ErrorOf([&] { col.ChipCount(); }), 6);
}

TEST(ChipCol, MakeChipsVisibleShowsEveryChip) {
  ChipCol col;
  std::vector<LabelledChip> chips(3);
  for (auto& c : chips) col.GiveAChip(c.chip);
  col.MakeChipsVisible();
  for (auto& c : chips) EXPECT_TRUE(c.label->visible && c.label->enabled);
}

// Columns -1 to 6 map to the tray values -5, 1, -25, 5, 25, 100 and 500. Column 0 and any column
// outside -1 to 6 give 0.
TEST(Checks, ColumnAndValueTable) {
  Checks tray;
  struct Case {
    int16_t column;
    int16_t value;
  } cases[] = {{-1, -5}, {1, 1}, {2, -25}, {3, 5}, {4, 25}, {5, 100}, {6, 500}, {0, 0}, {7, 0}, {-5, 0}, {100, 0}};
  for (auto c : cases) EXPECT_EQ(tray.ConvertColumnToChipValue(c.column), c.value) << c.column;
  EXPECT_EQ(static_cast<int32_t>(TrayChipOffsetPossibilities::trayYellowChips), -1);
  EXPECT_EQ(static_cast<int32_t>(TrayChipOffsetPossibilities::trayPurpleChips), 6);

  // Every tray value goes into its own column, found again by column number.
  for (auto c : cases) {
    // A value of 0 has no column, so those cases are skipped.
    if (c.value == 0) continue;
    LabelledChip chip(c.value);
    EXPECT_TRUE(tray.GiveAChip(chip.chip)) << c.value;
    EXPECT_EQ(tray.ChipsLeft(c.column), 1) << c.column;
  }
  EXPECT_EQ(tray.ChipsLeft(0), 0);
  EXPECT_EQ(tray.ChipsLeft(7), 0);
}

TEST(Checks, AChipGivenAndTakenIsTheSameChipHidden) {
  Checks tray;
  // A column that was never used reports 0 rather than failing.
  EXPECT_EQ(tray.ChipsLeft(4), 0);  // never used
  LabelledChip quarter(25);
  quarter.label->visible = true;
  EXPECT_TRUE(tray.GiveAChip(quarter.chip));
  EXPECT_EQ(tray.ChipsLeft(4), 1);
  std::shared_ptr<DisplayChip> taken;
  // TakeAChip looks the column up by value (25 goes to column 4), and hides the chip as it hands
  // it back.
  EXPECT_TRUE(tray.TakeAChip(25, taken));
  EXPECT_EQ(taken, quarter.chip);
  EXPECT_FALSE(quarter.label->visible);
  EXPECT_EQ(tray.ChipsLeft(4), 0);
  // An empty column clears the argument and raises 91.
  EXPECT_EQ(ErrorOf([&] { tray.TakeAChip(25, taken); }), 91);
  EXPECT_EQ(taken, nullptr);
}

TEST(Checks, ValuesWithoutAColumn) {
  Checks tray;
  LabelledChip odd(2);
  // The value 2 has no column, so the chip is refused and no column counts it.
  EXPECT_FALSE(tray.GiveAChip(odd.chip));
  for (int16_t column : {-1, 1, 2, 3, 4, 5, 6}) EXPECT_EQ(tray.ChipsLeft(column), 0);
  std::shared_ptr<DisplayChip> kept = odd.chip;
  EXPECT_FALSE(tray.TakeAChip(3, kept));  // 3 is a column number, not a value
  // For a value with no column, the call returns false and leaves the argument as it was, unlike
  // an empty column, which clears it.
  EXPECT_EQ(kept, odd.chip);
  EXPECT_FALSE(tray.MakeCheckChange(5, 10, 25));
  EXPECT_FALSE(tray.MakeCheckChange(0, 0, 0));
}

}  // namespace
