#pragma once
// Small card-face bitmaps for the tests: every cell one solid colour that names the cell
// and the face set it belongs to.
#include <QImage>
#include <QPixmap>
#include <filesystem>
#include <string>

#include "testsupport.h"

namespace ilvestra_test {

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
inline Shown ShownBy(const QPixmap& picture) {
  QImage img = picture.toImage();
  if (img.width() != kCellW || img.height() != kCellH) return {};
  QRgb p = img.pixel(0, 0);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) != p) return {};
  return {qGreen(p) / 0x20, qRed(p) / 4};
}
inline std::ostream& operator<<(std::ostream& o, const Shown& s) { return o << "set " << s.set << " cell " << s.cell; }

}  // namespace ilvestra_test
