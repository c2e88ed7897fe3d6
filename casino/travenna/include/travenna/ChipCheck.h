#pragma once
// Chips (checks): one chip with its value, colour, colour index, owner and location, the
// eleven colour classes and the chip vocabulary of the library.
#include <cstdint>
#include <memory>

#include "rt/currency.h"
#include "rt/variant.h"

namespace travenna {

// A chip's colour, named by its value in cents, so colour and value belong together.
enum class ChipColorPossibilities : int32_t {
  QuarterDollarChip = 25,
  BlueChip = 50,
  SilverChip = 100,
  WhiteChip = 100,
  PinkChip = 250,
  RedChip = 500,
  GreenChip = 2500,
  BlackChip = 10000,
  PurpleChip = 50000,
  YellowChip = 100000,
  OrangeChip = 500000,
};

// The rank of a colour, smallest denomination first; 0 is a chip without a colour.
enum class ChipColorIndexes : int32_t {
  QuarterDollarChipIndex = 1,
  BlueChipIndex = 2,
  SilverChipIndex = 3,
  WhiteChipIndex = 4,
  PinkChipIndex = 5,
  RedChipIndex = 6,
  GreenChipIndex = 7,
  BlackChipIndex = 8,
  PurpleChipIndex = 9,
  YellowChipIndex = 10,
  OrangeChipIndex = 11,
  SmallerChipDenominations = 1,
  LargerChipDenominations = 11,
};

enum class ChipBunchPossibilities : int32_t {
  ChipConversionFactor = 100,
  QuarterDollarChips = 25,
  BlueChips = 50,
  SilverChips = 100,
  WhiteChips = 100,
  PinkChips = 250,
  RedChips = 500,
  GreenChips = 2500,
  BlackChips = 10000,
  PurpleChips = 50000,
  YellowChips = 100000,
  OrangeChips = 500000,
};

enum class ChipSpotColorPossibilities : int32_t { RedChipSpot = 1, BlueChipSpot = 2, GreenChipSpot = 3, PurpleChipSpot = 7 };

enum class ChipCharacteristicPossibilities : int32_t { ChipSpotCharacter = 186, HeightOfChip = 5 };

enum class ChipOwnerPossibilities : int32_t {
  NotOwnedByAnyone = 0,
  OwnedByCashiersCage = 1,
  OwnedBySecurityGuard = 2,
  OwnedByChipTray = 3,
  OwnedByPlayer = 4,
};

// The side-bet areas are numbered apart, from 51.
enum class ChipLocationPossibilities : int32_t {
  ChipIsOffTheTable = 0,
  ChipIsInTheChipTray = 1,
  ChipIsInDealerArea = 2,
  ChipIsInPlayerArea = 3,
  ChipIsInBettingCircle = 4,
  ChipIsInSideBetArea = 5,
  ChipIsInLeftSideBetArea = 51,
  ChipIsInRightSideBetArea = 52,
  ChipIsInMiddleSideBetArea = 53,
  ChipIsOnInsuranceBar = 6,
  ChipIsInTokeArea = 7,
  ChipIsInPlayerTrackingArea = 8,
  ChipIsInPlayersPocket = 9,
};

// The state of one chip.
struct ChipCheckData {
  rt::Currency Value;
  rt::Variant ChipLogo;
  int16_t ChipID = 0;
  int16_t ChipColorID = 0;
  ChipColorIndexes ChipIndex{};
  int16_t DisplayKey = 0;
  ChipOwnerPossibilities Owner{};
  ChipColorPossibilities ChipColor{};
  ChipColorPossibilities SpotColor{};
  ChipLocationPossibilities Location{};
};

// One chip. Its colour, value and index are fixed by the first colour or value set;
// later sets are ignored. Owner, location, display key and colour identifier change
// freely and are not checked against their enumerations.
class ChipCheck {
 public:
  ChipCheck() = default;
  virtual ~ChipCheck() = default;

  ChipColorPossibilities ChipColor() const { return data_.ChipColor; }
  // Colour, value (the colour in cents as dollars) and index, while not yet valued.
  void ChipColor(ChipColorPossibilities v);
  ChipLocationPossibilities ChipLocation() const { return data_.Location; }
  void ChipLocation(ChipLocationPossibilities v) { data_.Location = v; }
  ChipOwnerPossibilities ChipOwner() const { return data_.Owner; }
  void ChipOwner(ChipOwnerPossibilities v) { data_.Owner = v; }
  // Nothing sets the spot colour: always 0.
  ChipColorPossibilities ChipSpotColor() const { return data_.SpotColor; }
  rt::Currency ChipValue() const { return data_.Value; }
  // Value, colour (the value in cents, halves to even) and index, while not yet valued.
  // A value beyond the 32-bit cents range raises 6 and leaves the chip as it was.
  void ChipValue(rt::Currency v);
  int16_t ChipColorID() const { return data_.ChipColorID; }
  void ChipColorID(int16_t v) { data_.ChipColorID = v; }
  ChipColorIndexes ChipIndex() const { return data_.ChipIndex; }
  int16_t DisplayKey() const { return data_.DisplayKey; }
  void DisplayKey(int16_t v) { data_.DisplayKey = v; }
  bool ThisChipIsValid() const { return !notYetValued_; }

 protected:
  // A colour class makes its chip with its colour.
  explicit ChipCheck(ChipColorPossibilities colour) { ChipColor(colour); }

 private:
  void IndexFromColour();

  ChipCheckData data_;
  bool notYetValued_ = true;
};

// The colour classes: chips made with their colour, so their colour, value and index
// never change.
class QuarterDollarCheck final : public ChipCheck {
 public:
  QuarterDollarCheck() : ChipCheck(ChipColorPossibilities::QuarterDollarChip) {}
};
class BlueCheck final : public ChipCheck {
 public:
  BlueCheck() : ChipCheck(ChipColorPossibilities::BlueChip) {}
};
class SilverCheck final : public ChipCheck {
 public:
  SilverCheck() : ChipCheck(ChipColorPossibilities::SilverChip) {}
};
class WhiteCheck final : public ChipCheck {
 public:
  WhiteCheck() : ChipCheck(ChipColorPossibilities::WhiteChip) {}
};
class PinkCheck final : public ChipCheck {
 public:
  PinkCheck() : ChipCheck(ChipColorPossibilities::PinkChip) {}
};
class RedCheck final : public ChipCheck {
 public:
  RedCheck() : ChipCheck(ChipColorPossibilities::RedChip) {}
};
class GreenCheck final : public ChipCheck {
 public:
  GreenCheck() : ChipCheck(ChipColorPossibilities::GreenChip) {}
};
class BlackCheck final : public ChipCheck {
 public:
  BlackCheck() : ChipCheck(ChipColorPossibilities::BlackChip) {}
};
class PurpleCheck final : public ChipCheck {
 public:
  PurpleCheck() : ChipCheck(ChipColorPossibilities::PurpleChip) {}
};
class YellowCheck final : public ChipCheck {
 public:
  YellowCheck() : ChipCheck(ChipColorPossibilities::YellowChip) {}
};
class OrangeCheck final : public ChipCheck {
 public:
  OrangeCheck() : ChipCheck(ChipColorPossibilities::OrangeChip) {}
};

// Declared by the library without members.
class ChipCheckStuff final {};
class aChipTrayObject final {};

}  // namespace travenna
