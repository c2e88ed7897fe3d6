#pragma once
// Placing the labelled-data rows and frames of the statistics panels as designed.
#include <cstdint>
#include <optional>
#include <string>

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/font.h"
#include "forms/frame3d.h"
#include "forms/site.h"
#include "morquell/LabeledData.h"

namespace morquell::detail {

// Places a control as a designer leaves it: its own values as first placed, with the
// design settings over them, loaded after its first resize.
template <class T>
T* SiteAsDesigned(QWidget* parent, const char* name, forms::TwipsRect at, const forms::PropertyBag& design) {
  T* c = forms::Make<T>(parent, name, at);
  forms::detail::DeliverFirstResize(c);
  forms::PropertyBag bag;
  c->WriteProperties(bag);
  for (const std::string& key : design.Names()) bag.WriteProperty(key, design.ReadProperty(key));
  c->ReadProperties(bag);
  return c;
}

// One labelled-data row as a panel places it.
struct DataRow {
  const char* name;
  forms::TwipsRect at;
  const char* label;
  // The label's colour; none leaves the row's own.
  std::optional<uint32_t> labelColour;
  const char* placeholder;
  // The row's own tool tip as a placed control (nullptr: none).
  const char* toolTip = nullptr;
};

// The colours every row of a panel shares.
struct RowLook {
  uint32_t dataBack;
  // Whether the row's tool tip is also its ToolTipDualText.
  bool dualToolTip;
};

// Places the row with its design settings: Width 0, white caption cells, the system
// button-text colour for the value; a row without a label colour keeps its own.
inline LabeledData* PlaceDataRow(QWidget* parent, const DataRow& r, const RowLook& look) {
  forms::PropertyBag bag;
  bag.WriteProperty("Width", int16_t{0});
  bag.WriteProperty("Caption", r.placeholder);
  bag.WriteProperty("LabelCaption", r.label);
  bag.WriteProperty("BackColor", int32_t{0x00FFFFFF});
  bag.WriteProperty("CaptionBackColor", int32_t{0x00FFFFFF});
  bag.WriteProperty("DataColor", static_cast<int32_t>(0x80000012u));
  bag.WriteProperty("DataBackColor", static_cast<int32_t>(look.dataBack));
  if (r.labelColour) bag.WriteProperty("CaptionColor", static_cast<int32_t>(*r.labelColour));
  if (look.dualToolTip && r.toolTip) bag.WriteProperty("ToolTipDualText", r.toolTip);
  auto* row = SiteAsDesigned<LabeledData>(parent, r.name, r.at, bag);
  if (r.toolTip) forms::Extender(*row).ToolTipText(r.toolTip);
  return row;
}

// A three-D frame with its caption in Comic Sans MS.
inline forms::Frame3D* PlaceFrame(QWidget* parent, const char* name, const char* caption, forms::TwipsRect at) {
  auto* frame = forms::Make<forms::Frame3D>(parent, name, at);
  frame->Caption(caption);
  frame->Font(forms::StdFont::Create("Comic Sans MS", 8.25f));
  return frame;
}

}  // namespace morquell::detail
