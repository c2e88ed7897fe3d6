#include "forms/units.h"

#include <array>
#include <cmath>

#include "rt/error.h"

namespace forms {

namespace {

// The system colours by their index, as the classic desktop scheme paints them
// (0x00BBGGRR). The designs were drawn against this scheme: they set &HC0C0C0 beside
// the button face and expect the two to match, whatever the desktop's own theme.
constexpr std::array<uint32_t, 25> kClassicSystemColours = {
    0xC0C0C0,  //  0 scroll bar
    0x808000,  //  1 desktop (teal)
    0x800000,  //  2 active title bar (navy)
    0x808080,  //  3 inactive title bar
    0xC0C0C0,  //  4 menu bar
    0xFFFFFF,  //  5 window background
    0x000000,  //  6 window frame
    0x000000,  //  7 menu text
    0x000000,  //  8 window text
    0xFFFFFF,  //  9 active title bar text
    0xC0C0C0,  // 10 active border
    0xC0C0C0,  // 11 inactive border
    0x808080,  // 12 application workspace
    0x800000,  // 13 highlight (navy)
    0xFFFFFF,  // 14 highlighted text
    0xC0C0C0,  // 15 button face
    0x808080,  // 16 button shadow
    0x808080,  // 17 disabled (grey) text
    0x000000,  // 18 button text
    0xC0C0C0,  // 19 inactive title bar text
    0xFFFFFF,  // 20 button highlight
    0x000000,  // 21 3-D dark shadow
    0xC0C0C0,  // 22 3-D light
    0x000000,  // 23 tool tip text
    0xE1FFFF,  // 24 tool tip background (pale yellow)
};

constexpr uint32_t kButtonFace = 15;

}  // namespace

uint32_t SystemColour(uint32_t ole) {
  if (!(ole & 0x80000000u)) return ole & 0x00FFFFFFu;
  uint32_t index = ole & 0x00FFFFFFu;
  // An index past the table names no colour of the scheme; it shows as the button face.
  return kClassicSystemColours[index < kClassicSystemColours.size() ? index : kButtonFace];
}

QColor FromOleColor(uint32_t ole) {
  ole = SystemColour(ole);
  return QColor(ole & 0xFF, (ole >> 8) & 0xFF, (ole >> 16) & 0xFF);
}

QPalette ClassicPalette() {
  auto c = [](int index) { return FromOleColor(0x80000000u | static_cast<uint32_t>(index)); };
  // Window text, button face, button highlight, button shadow (as dark and as mid), window
  // text, bright text, window background and the face again as the window.
  QPalette p(c(8), c(15), c(20), c(16), c(16), c(8), c(20), c(5), c(15));
  p.setColor(QPalette::Midlight, c(22));
  p.setColor(QPalette::Shadow, c(21));
  p.setColor(QPalette::AlternateBase, c(5));
  p.setColor(QPalette::Highlight, c(13));
  p.setColor(QPalette::HighlightedText, c(14));
  p.setColor(QPalette::ToolTipBase, c(24));
  p.setColor(QPalette::ToolTipText, c(23));
  p.setColor(QPalette::PlaceholderText, c(17));
  // Disabled text is grey, etched over a copy in the light colour (the button highlight).
  for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, text, c(17));
  p.setColor(QPalette::Disabled, QPalette::Light, c(20));
  return p;
}

uint32_t ToOleColor(const QColor& c) {
  return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
         (static_cast<uint32_t>(c.blue()) << 16);
}

double RelativeLuminance(const QColor& c) {
  auto linear = [](int v) {
    double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

uint32_t ReadableTextOn(uint32_t back, uint32_t usual) {
  // Below this relative luminance white text stands out more than black.
  constexpr double kBlackAndWhiteAlike = 0.179;
  return RelativeLuminance(FromOleColor(back)) < kBlackAndWhiteAlike ? 0x00FFFFFFu : usual;
}

uint32_t QBColor(int16_t Color) {
  static constexpr std::array<uint32_t, 16> kPalette = {
      0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
      0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  if (Color < 0 || Color > 15) rt::Raise(rt::err::InvalidCall);
  return kPalette[static_cast<size_t>(Color)];
}

}  // namespace forms
