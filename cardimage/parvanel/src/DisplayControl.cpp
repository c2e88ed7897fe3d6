#include "parvanel/DisplayControl.h"

#include <cmath>

#include "parvanel/DisplayControlPanel.h"
#include "rt/arith.h"

namespace parvanel {

namespace {

// The bitmap row of a card suit: Clubs 0, Hearts 3, Spades 1, Diamonds 2, else -1.
int16_t SuitToBitmapRow(int16_t suit) {
  switch (suit) {
    case 1: return 0;
    case 2: return 3;
    case 3: return 1;
    case 4: return 2;
    default: return -1;
  }
}

// A cell number given as any number: rounded down, then 16-bit (6 beyond).
int16_t WholeCell(const rt::Variant& v) {
  double d = std::floor(rt::CheckDouble(v.ToDouble()));
  if (d < INT16_MIN || d > INT16_MAX) rt::RaiseOverflow();
  return static_cast<int16_t>(d);
}

}  // namespace

void DisplayControl::DeclareNewCardsBMPFile(const std::string& NewFilename) {
  DisplayControlPanel& panel = DisplayControlPanel::Instance();
  panel.Load();
  panel.NewCardsBMPFile(NewFilename);
}

rt::Image DisplayControl::FlipToThisCard(const int16_t& CardValue, const int16_t& CardSuit) {
  int16_t row = SuitToBitmapRow(CardSuit);
  cell_ = rt::Add16(rt::Mul16(row, DisplayControlPanel::kCols), CardValue);
  return SnatchThisCard(rt::Variant(cell_));
}

rt::Image DisplayControl::JokerCard() { return SnatchThisCard(rt::Variant(int16_t{0})); }

rt::Image DisplayControl::SnatchThisCard(const std::optional<rt::Variant>& ThisCard) {
  EnsurePanelLoaded();
  int16_t cell = ThisCard ? WholeCell(*ThisCard) : cell_;
  return DisplayControlPanel::Instance().DisplayCardImage(cell);
}

}  // namespace parvanel
