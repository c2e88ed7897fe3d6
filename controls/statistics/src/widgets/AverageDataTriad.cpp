/*
 * Builds a grey three-D panel holding the three LabeledData elements of the DataTriad control
 * array: element 1 on top, elements 2 and 3 side by side below, each with its own data back
 * colour. Per-element setters change one element and emit PropertyChanged with a stem plus the
 * element number. A static property table maps fifteen saved keys onto those setters, so loading a
 * key also announces it.
 */
#include "morquell/AverageDataTriad.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/site.h"
#include "rows.h"

namespace morquell {

namespace {
constexpr uint32_t kPanelGrey = 0x00C0C0C0u;
constexpr uint32_t kWhite = 0x00FFFFFFu;
constexpr uint32_t kButtonText = 0x80000012u;

// An element's design state, which it loads when it is sited (its fonts stay its own).
forms::PropertyBag DesignOfElement(const char* label, uint32_t dataBack) {
  forms::PropertyBag bag;
  bag.WriteProperty("Width", int16_t{0});
  bag.WriteProperty("LabelCaption", label);
  bag.WriteProperty("BackColor", static_cast<int32_t>(kWhite));
  bag.WriteProperty("DataColor", static_cast<int32_t>(kButtonText));
  bag.WriteProperty("CaptionColor", int32_t{0});
  bag.WriteProperty("CaptionBackColor", static_cast<int32_t>(kWhite));
  bag.WriteProperty("DataBackColor", static_cast<int32_t>(dataBack));
  return bag;
}
}  // namespace

AverageDataTriad::AverageDataTriad(QWidget* parent) : forms::UserControl(parent) {
  // The control is 3030 by 1710 twips, and the panel inside it is 3015 by 1700.
  resize(forms::SizeTwips(3030, 1710));
  UserControl::BackColor(kPanelGrey);
  panelAverageData_ = forms::Make<forms::Panel3D>(this, "panelAverageData", {0, 0, 3015, 1700});
  panelAverageData_->Caption("$$-Average-$$");
  panelAverageData_->CaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
  panelAverageData_->ForeColor(0x00808000u);
  panelAverageData_->BackColor(kPanelGrey);
  panelAverageData_->Font(forms::StdFont::Create("Comic Sans MS", 12, true));
  panelAverageData_->ToolTipText("Bet Win/Loss Averages");
  // Each element is 1200 by 525 twips: element 1 sits at 900 across on the upper row, and elements
  // 2 and 3 sit at 240 and 1580 across at 1000 down.
  forms::Site(DataTriad, 1, panelAverageData_, {900, 400, 1200, 525}, DesignOfElement("Data 1", 0x00FFFFC0u));
  forms::Site(DataTriad, 2, panelAverageData_, {240, 1000, 1200, 525}, DesignOfElement("Data 2", 0x00C0FFC0u));
  forms::Site(DataTriad, 3, panelAverageData_, {1580, 1000, 1200, 525}, DesignOfElement("Data 3", 0x00C0C0FFu));
}

// Joins stem and number into the property name, e.g. ("DataCaption", 2) emits "DataCaption2",
// which is the same text as the saved key in the property table.
void AverageDataTriad::Announce(const char* stem, int16_t n) {
  emit PropertyChanged(QString::fromLatin1(stem) + QString::number(n));
}

void AverageDataTriad::BackColorOf(int16_t n, uint32_t v) {
  DataTriad(n).DataBackColor(v);
  Announce("DataBackColor", n);
}
void AverageDataTriad::CaptionOf(int16_t n, const std::string& v) {
  DataTriad(n).Caption(v);
  Announce("DataCaption", n);
}
void AverageDataTriad::ForeColorOf(int16_t n, uint32_t v) {
  DataTriad(n).DataColor(v);
  Announce("DataForeColor", n);
}
void AverageDataTriad::LabelOf(int16_t n, const std::string& v) {
  DataTriad(n).LabelCaption(v);
  Announce("LabelCaption", n);
}
std::string AverageDataTriad::ToolTipOf(int16_t n) const { return forms::Extender(DataTriad(n)).ToolTipText(); }
void AverageDataTriad::ToolTipOf(int16_t n, const std::string& v) {
  forms::Extender(DataTriad(n)).ToolTipText(v);
  Announce("ToolTipText", n);
}

uint32_t AverageDataTriad::DataBackColor(int16_t WhichDataControl) const {
  return DataTriad(WhichDataControl).BackColor();
}
void AverageDataTriad::DataBackColor(int16_t WhichDataControl, uint32_t v) {
  DataTriad(WhichDataControl).BackColor(v);
  Announce("DataBackColor", WhichDataControl);
}

uint32_t AverageDataTriad::DataForeColor(int16_t WhichDataControl) const {
  return DataTriad(WhichDataControl).DataColor();
}
// Goes through ForeColorOf, so this setter also announces "DataForeColorN".
void AverageDataTriad::DataForeColor(int16_t WhichDataControl, uint32_t v) {
  ForeColorOf(WhichDataControl, v);
}

// Fifteen keys, each stem for the elements 1, 2, 3; read and saved in this order.
const forms::PropertyTable<AverageDataTriad>& AverageDataTriad::Properties() {
  using C = AverageDataTriad;
  // Built once, on the first call, and kept for the life of the program. There are five stems with
  // three rows each, added stem by stem, so reading and saving run DataBackColor1 to 3, then
  // DataForeColor1 to 3, and so on.
  static const auto* table = [] {
    auto* t = new detail::Table<C>();
    for (int16_t n = 1; n <= 3; ++n)
      detail::ColourRow(
          *t, ("DataBackColor" + std::to_string(n)).c_str(),
          [n](const C& c) { return c.Get(n, &LabeledData::DataBackColor); },
          [n](C& c, uint32_t v) { c.BackColorOf(n, v); });
    for (int16_t n = 1; n <= 3; ++n)
      detail::ColourRow(
          *t, ("DataForeColor" + std::to_string(n)).c_str(), [n](const C& c) { return c.Get(n, &LabeledData::DataColor); },
          [n](C& c, uint32_t v) { c.ForeColorOf(n, v); });
    for (int16_t n = 1; n <= 3; ++n)
      detail::TextRow(
          *t, ("DataCaption" + std::to_string(n)).c_str(), [n](const C& c) { return c.Get(n, &LabeledData::Caption); },
          [n](C& c, const std::string& v) { c.CaptionOf(n, v); });
    for (int16_t n = 1; n <= 3; ++n)
      detail::TextRow(
          *t, ("LabelCaption" + std::to_string(n)).c_str(),
          [n](const C& c) { return c.Get(n, &LabeledData::LabelCaption); },
          [n](C& c, const std::string& v) { c.LabelOf(n, v); });
    for (int16_t n = 1; n <= 3; ++n)
      detail::TextRow(
          *t, ("ToolTipText" + std::to_string(n)).c_str(), [n](const C& c) { return c.ToolTipOf(n); },
          [n](C& c, const std::string& v) { c.ToolTipOf(n, v); });
    return t;
  }();
  return *table;
}

// Applies every table row to this control; the setter of each row decides what a missing key does.
void AverageDataTriad::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }
void AverageDataTriad::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace morquell
