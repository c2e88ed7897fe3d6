#pragma once
// What the card display tests share: small face bitmaps whose cells are solid colours that
// name them, and a host window with a playing card loaded in run mode.
#include <QImage>
#include <filesystem>
#include <string>

#include "forms/hostwindow.h"
#include "forms/picture.h"
#include "formstest.h"
#include "rt/picture.h"
#include "tessivar/tessivar.h"
#include "testsupport.h"

namespace tessivar_test {

using tessivar::aPlayingCard;

using rt::testing::ErrorOf;

inline constexpr int kCellW = 4;
inline constexpr int kCellH = 5;

inline QRgb CellColour(int set, int cell) { return qRgb(cell * 4, 0x20 * set, 0x90); }

// Writes a 14 x 4 cell bitmap of face set `set` (1, 2, ...) under the start folder.
inline void WriteFaces(const rt::testing::TempStartFolder& folder, const std::string& relative, int set) {
  QImage img(14 * kCellW, 4 * kCellH, QImage::Format_RGB888);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, CellColour(set, (y / kCellH) * 14 + x / kCellW));
  auto path = folder.Path() / relative;
  std::filesystem::create_directories(path.parent_path());
  img.save(QString::fromStdString(path.string()), "BMP");
}

// The face set and cell a picture shows; -1, -1 for anything else (no picture).
struct Shown {
  int set = -1;
  int cell = -1;
  bool operator==(const Shown&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const Shown& s) { return o << "set " << s.set << " cell " << s.cell; }
inline Shown ShownBy(const rt::Image& picture) {
  if (picture.width != kCellW || picture.height != kCellH) return {};
  uint32_t p = picture.At(0, 0);
  for (uint32_t q : picture.pixels)
    if (q != p) return {};
  return {static_cast<int>((p >> 8) & 0xFF) / 0x20, static_cast<int>((p >> 16) & 0xFF) / 4};
}
inline Shown Face(int cell) { return {1, cell}; }

// Makes the build tree's start folder of card faces the start folder while it lives.
class BuiltFaces {
 public:
  BuiltFaces() : previous_(rt::StartFolder()) { rt::SetStartFolder(std::filesystem::path(ORVANE_CARD_FACES) / "start"); }
  ~BuiltFaces() { rt::SetStartFolder(previous_); }
  BuiltFaces(const BuiltFaces&) = delete;
  BuiltFaces& operator=(const BuiltFaces&) = delete;

 private:
  std::filesystem::path previous_;
};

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
