#pragma once
// Rows of the captioned value controls' saved-property tables, by the kind of value.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "forms/font.h"
#include "forms/propertytable.h"
#include "morquell/CaptionedValue.h"

namespace morquell::detail {

template <class C>
using Table = forms::PropertyTable<C>;

// Two cells share the width in percent: a share from 0 to 100 is taken and the other cell
// gets the rest; any other value changes neither. Whether it was taken is returned.
template <class Share>
bool TakeShare(Share v, Share& taken, Share& rest) {
  const auto n = static_cast<int32_t>(v);
  if (n < 0 || n > 100) return false;
  taken = v;
  rest = static_cast<Share>(100 - n);
  return true;
}

// A colour, saved as a 32-bit number; a bag without it loads grey.
template <class C, class Get, class Set>
void ColourRow(Table<C>& t, const char* name, Get get, Set set) {
  t.template Add<int32_t>(
      name, static_cast<int32_t>(CaptionedValue::kGrey), [get](const C& c) { return static_cast<int32_t>(get(c)); },
      [set](C& c, int32_t v) { set(c, static_cast<uint32_t>(v)); });
}

// A text, empty by default.
template <class C, class Get, class Set>
void TextRow(Table<C>& t, const char* name, Get get, Set set) {
  t.template Add<std::string>(name, "", get, set);
}

// A font: always saved; a bag without it leaves the cell's current font.
template <class C, class Get, class Set>
void FontRow(Table<C>& t, const char* name, Get get, Set set) {
  t.template AddAlwaysSaved<std::shared_ptr<forms::StdFont>>(name, get, set);
}

// The kept Width: 50 by default, loaded through its let.
template <class C>
void WidthRow(Table<C>& t) {
  t.template Add<int16_t>(
      "Width", 50, [](const C& c) { return c.Width(); }, [](C& c, int16_t v) { c.Width(v); });
}

}  // namespace morquell::detail

namespace morquell::detail {

// The table of a caption over a box (text box or masked edit), in the loading order
// these controls share; the mask, where the control has one, right after the text.
template <class C>
void AddBoxRows(Table<C>& t) {
  WidthRow(t);
  TextRow(t, "Text", [](const C& c) { return c.Text(); }, [](C& c, const std::string& v) { c.Text(v); });
  if constexpr (requires(C& c) { c.Mask(""); })
    TextRow(t, "Mask", [](const C& c) { return c.Mask(); }, [](C& c, const std::string& v) { c.Mask(v); });
  TextRow(t, "LabelCaption", [](const C& c) { return c.LabelCaption(); },
          [](C& c, const std::string& v) { c.LabelCaption(v); });
  ColourRow(t, "CaptionColor", [](const C& c) { return c.CaptionColor(); },
            [](C& c, uint32_t v) { c.CaptionColor(v); });
  ColourRow(t, "BackColor", [](const C& c) { return c.BackColor(); }, [](C& c, uint32_t v) { c.BackColor(v); });
  ColourRow(t, "TextColor", [](const C& c) { return c.TextColor(); }, [](C& c, uint32_t v) { c.TextColor(v); });
  FontRow(t, "DataFont", [](const C& c) { return c.DataFont(); },
          [](C& c, std::shared_ptr<forms::StdFont> v) { c.DataFont(std::move(v)); });
  FontRow(t, "LabelFont", [](const C& c) { return c.LabelFont(); },
          [](C& c, std::shared_ptr<forms::StdFont> v) { c.LabelFont(std::move(v)); });
  ColourRow(t, "CaptionBackColor", [](const C& c) { return c.CaptionBackColor(); },
            [](C& c, uint32_t v) { c.CaptionBackColor(v); });
  ColourRow(t, "TextBackColor", [](const C& c) { return c.TextBackColor(); },
            [](C& c, uint32_t v) { c.TextBackColor(v); });
}

}  // namespace morquell::detail
