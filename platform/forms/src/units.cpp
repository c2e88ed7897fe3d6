#include "forms/units.h"

#include <QApplication>
#include <QPalette>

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

}  // namespace forms
