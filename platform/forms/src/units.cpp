#include "forms/units.h"

#include <QApplication>
#include <QPalette>
#include <array>

#include "rt/error.h"

namespace forms {

QColor FromOleColor(uint32_t ole) {
  if (ole & 0x80000000u) {
    // System colours: the few the controls use, by their platform index.
    QPalette p = QApplication::palette();
    switch (ole & 0xFF) {
      case 5: return p.color(QPalette::Base);          // window background
      case 8: return p.color(QPalette::WindowText);    // window text
      case 15: return p.color(QPalette::Button);       // button face
      case 18: return p.color(QPalette::ButtonText);   // button text
      case 13: return p.color(QPalette::Highlight);
      case 14: return p.color(QPalette::HighlightedText);
      case 17: return p.color(QPalette::Disabled, QPalette::Text);  // grey text
      default: return p.color(QPalette::Window);
    }
  }
  return QColor(ole & 0xFF, (ole >> 8) & 0xFF, (ole >> 16) & 0xFF);
}

uint32_t ToOleColor(const QColor& c) {
  return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
         (static_cast<uint32_t>(c.blue()) << 16);
}

uint32_t QBColor(int16_t Color) {
  static constexpr std::array<uint32_t, 16> kPalette = {
      0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
      0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  if (Color < 0 || Color > 15) rt::Raise(rt::err::InvalidCall);
  return kPalette[static_cast<size_t>(Color)];
}

}  // namespace forms
