#pragma once
// The library's own visual card: the visual card control of the card-image library with
// this library's enumerations, reading from a picture source that this library shares
// among its visual cards. Two things differ from that control: the lets of the card's
// value and suit only store and announce (the picture changes through MakeThisCardA,
// Enabled and ActualPicture), and faces are fetched with the "Stuff" folder below rt's
// current folder made current for the fetch (a missing Stuff raises 76; the folder is
// given back on every exit). The joker is fetched without a folder change.
//
// Before its first fetch the shared card-face panel is loaded from rt's current folder by
// a joker fetch, so a face fetch never makes the panel read a face file inside Stuff.
#include <cstdint>

#include "ilvestra/VisualCardObject.h"
#include "parvanel/DisplayControl.h"
#include "tessivar/CardDisplayConstants.h"

namespace tessivar {

enum class TypeOfVisualCard : int32_t {
  thisIsNotAPlayingCard = 0,
  thisIsAPlayingCard = 1,
  thisIsACardShape = 2,
  thisIsANumberedCard = 3,
  thisIsASelectedCard = 4,
};

// The picture source every visual card of this library reads from, made on first use.
parvanel::DisplayControl& LibraryDisplayControl();

class VisualCardObject : public ilvestra::VisualCardObject {
  Q_OBJECT

 public:
  explicit VisualCardObject(QWidget* parent = nullptr);

  CardBackPossibilities CardBack() const { return static_cast<CardBackPossibilities>(Base().CardBack()); }
  void CardBack(CardBackPossibilities v) { Base().CardBack(static_cast<ilvestra::CardBackPossibilities>(v)); }
  void TheCardBacksShouldBe(const CardBackPossibilities& v) { CardBack(v); }
  TypeOfVisualCard VisualCardStyle() const { return static_cast<TypeOfVisualCard>(Base().VisualCardStyle()); }
  void VisualCardStyle(TypeOfVisualCard v) { Base().VisualCardStyle(static_cast<ilvestra::TypeOfVisualCard>(v)); }

 private:
  ilvestra::VisualCardObject& Base() { return *this; }
  const ilvestra::VisualCardObject& Base() const { return *this; }
};

}  // namespace tessivar
