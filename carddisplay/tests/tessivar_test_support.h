#pragma once
// What the card display tests share: small face bitmaps whose cells are solid colours that
// name them, and a host window with a playing card loaded in run mode.
#include "designtest.h"
#include "forms/hostwindow.h"
#include "forms/picture.h"
#include "rt/picture.h"
#include "tessivar/tessivar.h"
#include "testfaces.h"
#include "testsupport.h"

namespace tessivar_test {

using tessivar::aPlayingCard;

using rt::testing::ErrorOf;

using forms::testing::BuiltFaces;
using forms::testing::CellColour;
using forms::testing::kCellH;
using forms::testing::kCellW;
using forms::testing::Shown;
using forms::testing::ShownBy;
using forms::testing::WriteFaces;

inline Shown Face(int cell) { return {1, cell}; }

// A playing card on a host window in run mode, loaded as at run time (its saved state
// read), with small faces in Stuff\Cards.Bmp.
struct PlayingCardOnAHost : ::testing::Test {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  aPlayingCard* card;

  PlayingCardOnAHost() {
    WriteFaces(folder, "Stuff/Cards.Bmp", 1);
    card = host.Place<aPlayingCard>("PlayingCard1", 0, 0);
    card->ReadProperties(forms::PropertyBag());
  }
  forms::PictureBox& Box(int index) const { return forms::testing::Element<forms::PictureBox>(*card, "picPictureCard", index); }
  Shown Showing() const { return ShownBy(Box(0).Picture()); }
};

}  // namespace tessivar_test
