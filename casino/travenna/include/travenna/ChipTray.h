#pragma once
// The chip tray as the host shows it: the display state of one chip (ClayChip), a chip
// drawn by one of the host's labels (DisplayChip), a column of the tray (ChipCol) and
// the tray of seven columns (Checks), with the tray and drawing vocabulary.
//
// Tray values are whole dollars, except the two fractional chips, which carry negative
// tenths of a dollar: -5 is a half dollar, -25 two and a half dollars.
#include <array>
#include <cstdint>
#include <memory>

#include "rt/collection.h"
#include "rt/label.h"
#include "rt/variant.h"

namespace travenna {

// Column numbers of the tray, two names each.
enum class TrayChipOffsetPossibilities : int32_t {
  trayHalfDollarChips = -1,
  trayYellowChips = -1,
  trayDollarChips = 1,
  trayWhiteChips = 1,
  trayTwoFiftyChips = 2,
  trayPinkChips = 2,
  trayFiveDollarChips = 3,
  trayRedChips = 3,
  trayTwentyFiveDollarChips = 4,
  trayGreenChips = 4,
  trayHundredDollarChips = 5,
  trayBlackChips = 5,
  trayFiveHundredDollarChips = 6,
  trayPurpleChips = 6,
};

// Vocabulary for hosts that draw the tray; nothing in the library reads it.
enum class ChipTrayDimensionalData : int32_t {
  Denom = 5,
  Racks = 14,
  Wallz = 13,
  ChipMax = 38,
  MaximumChipsInColumn = 40,
  StartingChipsInColumn = 29,
  LastChipColumn = 15,
};

enum class CheckArrayGoodies : int32_t { LChecks = 1, LChipLast = 2, LCheckval = 3, LColorval = 4, LCheckmin = 5, LTokeStack = 6 };

enum class ChipstackOffsetPossibilities : int32_t {
  Chip1a = 2,
  Chip1b = 11,
  Chip1c = 12,
  Chip5a = 3,
  Chip5b = 4,
  Chip5c = 9,
  Chip5d = 10,
  Chip25a = 5,
  Chip25b = 8,
  Chip100 = 6,
  Chip500 = 7,
};

// Palette numbers 0 to 15, then colours as 0x00BBGGRR.
enum class ChipAndColorPossibilities : int32_t {
  Bg = 0,
  Chip_Blue = 1,
  Chip_Green = 2,
  Chip_Cyan = 3,
  Chip_Red = 4,
  Chip_Purple = 5,
  Chip_Brown = 6,
  Chip_Grey = 7,
  Chip_Silver = 7,
  Chip_Black = 8,
  Chip_LBlue = 9,
  Chip_LGreen = 10,
  Chip_LCyan = 11,
  Chip_LRed = 12,
  Chip_Yellow = 14,
  Chip_White = 15,
  DarkCyan = 8421376,
  TrayColor = 12632256,
  ChipBlack = 8421504,
  Brown = 4210816,
  NeutralColor = 8421504,
};

// Where a chip is drawn; Visibility and Enabled are yes when not 0.
struct LocBlock {
  int16_t Top = 0;
  int16_t Left = 0;
  int16_t Visibility = 0;
  int16_t Enabled = 0;
  bool HasBeenModified = false;
};

// The display state of one chip.
struct individualChipData {
  uint8_t Owner = 0;
  uint8_t TrayColumn = 0;
  uint8_t SlotInColumn = 0;
  int16_t ChipValue = 0;  // a tray value
  int16_t ChipIndex = 0;
  int16_t ChipLabelIndex = 0;
  LocBlock Past;
  LocBlock Current;
  LocBlock Future;
};

// Stacks of chips on the table, declared for hosts; nothing in the library uses them.
struct BettingCircleStackOfChips {
  std::array<individualChipData, 21> Stack{};  // 0 to 20
};
struct BettingCircleChipStacks {
  BettingCircleStackOfChips YellowChip, WhiteChip, RedChip, GreenChip, BlackChip, PurpleChip;
};
struct PlayerStackOfChips {
  std::array<individualChipData, 151> Stack{};  // 0 to 150
};
struct PlayerChipStacks {
  PlayerStackOfChips YellowChip, PinkChip, WhiteChip, RedChip, GreenChip, BlackChip, PurpleChip;
};
struct PlayerChipStuff {
  PlayerChipStacks TableChips;
  BettingCircleChipStacks Wager, Payoff, Insurance, SideBet;
};

// The display state of one chip: where it is drawn now (Current) and next (Future).
// A new one is visible and enabled at 0, 0, and not modified.
class ClayChip {
 public:
  ClayChip();

  bool CurrentChipHasBeenModified() const { return data_.Current.HasBeenModified; }
  // Copies the current block out and marks it drawn (not modified).
  void FillinCurrentChipDisplayParameters(int16_t& Top, int16_t& Left, int16_t& Visible, int16_t& Enabled);
  bool FutureChipHasBeenModified() const { return data_.Future.HasBeenModified; }
  // The future block becomes the current one, marked not modified.
  void MakeFutureChipCurrent();
  void PointChipTo(int16_t WhichChip) { data_.ChipLabelIndex = WhichChip; }
  int16_t ChipValue() const { return data_.ChipValue; }
  void ChipValue(int16_t v) { data_.ChipValue = v; }
  int16_t ThisChipIndex() const { return data_.ChipIndex; }
  void ThisChipIndex(int16_t v) { data_.ChipIndex = v; }
  int16_t ThisChipLabelIndex() const { return data_.ChipLabelIndex; }
  void ThisChipLabelIndex(int16_t v) { data_.ChipLabelIndex = v; }
  void SetTrayColumn(uint8_t v) { data_.TrayColumn = v; }
  // Leaves the modified mark alone.
  void SetVisibility(bool v);
  // Moves the current block and marks it modified, so the next refresh draws it.
  void ForceCurrentChipLocation(int16_t Top, int16_t Left);

 private:
  individualChipData data_;
};

// A chip shown by a label of the host's window. Without a label it cannot be shown:
// the members that touch the label raise 91.
class DisplayChip {
 public:
  // Made on first use.
  std::shared_ptr<ClayChip> FillCheck();
  void FillCheck(std::shared_ptr<ClayChip> v) { fillCheck_ = std::move(v); }
  int16_t ChipValue() { return FillCheck()->ChipValue(); }
  // Moves the label to the current position and shows it as the current block says;
  // the block is marked drawn.
  void DisplayCurrentChip();
  // Counts up from 0; past 32767 raises 6.
  int16_t GetNextChipIndex();
  void MakeChipVisible();
  // Keeps the label that shows this chip (the label's type is the guarantee that it is
  // one); nullptr lets it go.
  void PointChipLabelTo(std::shared_ptr<rt::LabelSurface> ChipLabelToSet) { label_ = std::move(ChipLabelToSet); }
  // Shows and enables the label when v is not 0, else hides and disables it.
  void Visibility(int16_t v);

 private:
  std::shared_ptr<ClayChip> fillCheck_;
  int16_t counter_ = 0;
  std::shared_ptr<rt::LabelSurface> label_;
};

// One column of the tray: a stack of display chips, bottom first. It holds any number.
class ChipCol {
 public:
  // Past the 16-bit range raises 6.
  void AddToStartingChips(int16_t ChipsNeeded);
  // The number of chips, as a 32-bit count in a variant.
  rt::Variant ChipsInColumn() const;
  // Draws again, bottom first, the chips marked modified (a pending future block is made
  // current first), each once.
  void DisplayChipsInColumn();
  // Puts the chip on top, its visibility as it was; true.
  bool GiveAChip(const std::shared_ptr<DisplayChip>& CasinoCheck);
  // Shows the chip, then puts it on top; true.
  bool GiveAVisibleChip(const std::shared_ptr<DisplayChip>& CasinoCheck);
  // Takes the top chip into CasinoCheck and hides it; true. On an empty column
  // CasinoCheck becomes nullptr and 91 is raised.
  bool TakeAChip(std::shared_ptr<DisplayChip>& CasinoCheck);
  float ActualColumnValue() const { return actualColumnValue_; }
  void ActualColumnValue(float v) { actualColumnValue_ = v; }
  int16_t ColumnValue() const { return columnValue_; }
  void ColumnValue(int16_t v) { columnValue_ = v; }
  // More than 32767 chips raises 6.
  int16_t ChipCount() const;
  int16_t StartingChipCount() const { return startingChipCount_; }
  void SetStartingChipCount(int16_t v) { startingChipCount_ = v; }
  void AddToStartingChipCount(int16_t ChipCount) { AddToStartingChips(ChipCount); }
  void MakeChipsVisible();
  int16_t MinimumChecks() const { return minimumChecks_; }
  // Kept in a byte: outside 0..255 raises 6.
  void MinimumChecks(int16_t v);

 private:
  rt::Collection<std::shared_ptr<DisplayChip>> chips_;
  int16_t columnValue_ = 0;
  float actualColumnValue_ = 0;
  uint8_t minimumChecks_ = 0;
  int16_t startingChipCount_ = 0;
};

// The tray: seven columns, found by chip value (1, 5, 25, 100, 500, -25, -5) when chips
// go in and out, and by column number (-1, 1 to 6) when asked about.
class Checks {
 public:
  // The chip value of a column number; 0 for any other number.
  int16_t ConvertColumnToChipValue(int16_t ColumnID) const;
  // The chips in a column; 0 for any other number.
  int16_t ChipsLeft(int16_t ColumnID);
  // Puts the chip on top of the column of its value; false (chip untouched) when no
  // column has that value.
  bool GiveAChip(const std::shared_ptr<DisplayChip>& CasinoCheck);
  // Makes no change: false whatever it is given.
  bool MakeCheckChange(int16_t DesiredChecks, int16_t NumberOfChecksDesired, int16_t ChangeChecks);
  // Takes the top chip of the column of that value into CasinoCheck, hidden; false
  // (CasinoCheck untouched) when no column has that value.
  bool TakeAChip(int16_t WhichStack, std::shared_ptr<DisplayChip>& CasinoCheck);

 private:
  // The column at a slot of the column table, made on first use.
  ChipCol& Column(size_t slot);

  std::array<std::unique_ptr<ChipCol>, 7> columns_;
};

}  // namespace travenna
