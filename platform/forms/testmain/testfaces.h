#pragma once
// Card faces for the tests of the card libraries: small face bitmaps written to order, whose
// cells are each one solid colour that names the cell and the face set, and the face sets
// the build draws (orvane_tests ... CARD_FACES).
#include <QImage>
#include <QPixmap>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

#include "rt/path.h"
#include "rt/picture.h"
#include "testsupport.h"

namespace forms::testing {

inline constexpr int kCellW = 4;
inline constexpr int kCellH = 5;

// Red names the cell (4 x cell), green the face set (0x20 x set).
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

// The face set and cell a picture shows; -1, -1 for anything else (no picture, or not one
// cell of WriteFaces' bitmaps).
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

inline Shown ShownBy(const QPixmap& picture) {
  QImage img = picture.toImage();
  if (img.width() != kCellW || img.height() != kCellH) return {};
  QRgb p = img.pixel(0, 0);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) != p) return {};
  return {qGreen(p) / 0x20, qRed(p) / 4};
}

#ifdef ORVANE_CARD_FACES
// The folder of the face sets the build draws: csdh/ and chsd/ (each holding
// Stuff/Cards.Bmp in that arrangement) and start/ (Cards.Bmp in csdh, Stuff/Cards.Bmp in chsd).
inline std::filesystem::path BuiltFacesFolder() { return ORVANE_CARD_FACES; }

// Makes one folder of the built face sets ("start", "csdh" or "chsd") the start folder
// while it lives.
class BuiltFaces {
 public:
  explicit BuiltFaces(const char* folder = "start") : previous_(rt::StartFolder()) {
    rt::SetStartFolder(BuiltFacesFolder() / folder);
  }
  ~BuiltFaces() { rt::SetStartFolder(previous_); }
  BuiltFaces(const BuiltFaces&) = delete;
  BuiltFaces& operator=(const BuiltFaces&) = delete;

 private:
  std::filesystem::path previous_;
};
#endif

}  // namespace forms::testing
