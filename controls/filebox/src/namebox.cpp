/*
 * Gives a file-name text box its prompt, colours and font by direct setters, and gives an
 * OK/Cancel pair its design by filling a property bag that the pair then reads.
 */
#include "namebox.h"

#include "forms/font.h"
#include "forms/propertybag.h"

namespace wendrake::detail {

namespace {
constexpr uint32_t kGrey = 0x00808080u;
constexpr uint32_t kYellow = 0x0000FFFFu;
}  // namespace

void DesignNameBox(forms::TextBox& box, const std::string& prompt) {
  box.Text(prompt);
  box.BackColor(kGrey);
  box.ForeColor(kYellow);
  box.Font(forms::StdFont::Create("Comic Sans MS", 9.75f));
}

void DesignOKCancel(fenmorrow::ssOKCancel& pair) {
  // The pair takes all these settings in one load through ReadProperties.
  forms::PropertyBag design;
  design.WriteProperty("Default", false);
  design.WriteProperty("Cancel", false);
  design.WriteProperty("ItalicOK", false);
  design.WriteProperty("ItalicCancel", true);
  design.WriteProperty("OKToolTipText", "Press Alt-O or Click \"OK\" to use the selected file.");
  pair.ReadProperties(design);
}

}  // namespace wendrake::detail
