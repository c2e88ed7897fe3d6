// The card-face choice: the Card Bitmap Files items give the picture source a highlight
// bitmap of the Stuff folder, or a bitmap the user picks in the file box there, and the
// card file is read and drawn again.
#include "library.h"
#include "palvuren/ShoeViewer.h"
#include "parvanel/DisplayControl.h"
#include "rt/path.h"
#include "wendrake/TypedFileBoxes.h"

namespace palvuren {

namespace {

// The highlight bitmap of a Card Bitmap Files item; nullptr for any other item.
const char* HighlightBitmap(int16_t index) {
  switch (index) {
    case 1: return "Low-ClumpCards.Bmp";
    case 3: return "Mid-ClumpCards.Bmp";
    case 5: return "ClumpCard10s.Bmp";
    case 7: return "ClumpCard910As.Bmp";
    case 9: return "ClumpCard2910As.Bmp";
    default: return nullptr;
  }
}

parvanel::DisplayControl& PictureSource() {
  detail::LibraryState& s = detail::State();
  if (!s.displayControl) s.displayControl = std::make_shared<parvanel::DisplayControl>();
  return *s.displayControl;
}

}  // namespace

void ShoeViewer::menuCardBitmapFile_Click(int16_t Index) {
  savedFolder_ = rt::CurDir().string();
  rt::ChDir(savedFolder_ + "\\Stuff");
  if (const char* bitmap = HighlightBitmap(Index)) {
    try {
      PictureSource().DeclareNewCardsBMPFile(bitmap);
    } catch (...) {
      // A bitmap that cannot be read leaves the faces and their check mark as they were.
      rt::ChDir(savedFolder_);
      throw;
    }
    for (int16_t i : {17, 1, 3, 5, 7, 9}) menuCardBitmapFile(i).Checked(false);
    menuCardBitmapFile(Index).Checked(true);
    rt::ChDir(savedFolder_);
    ReloadTheCardsFile();
    return;
  }
  for (int16_t i : {17, 1, 3, 5, 7, 9}) menuCardBitmapFile(i).Checked(false);
  if (Index == 17) {
    // The box lists the bitmaps of the Stuff folder, which stays current until OK or
    // Cancel.
    cardBitmapFileBOX_->ControlVisibility(true);
    return;
  }
  rt::ChDir(savedFolder_);
}

void ShoeViewer::CardBitmapFileBOX_OKWasClicked() {
  // A file that cannot be read leaves the box open in the Stuff folder.
  PictureSource().DeclareNewCardsBMPFile(cardBitmapFileBOX_->SelectedFileName());
  cardBitmapFileBOX_->ControlVisibility(false);
  if (!savedFolder_.empty()) rt::ChDir(savedFolder_);
  ReloadTheCardsFile();
}

void ShoeViewer::CardBitmapFileBOX_CancelWasClicked() {
  if (!savedFolder_.empty()) rt::ChDir(savedFolder_);
  cardBitmapFileBOX_->ControlVisibility(false);
}

}  // namespace palvuren
