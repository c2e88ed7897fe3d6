/*
 * Shows surrender choices on two overlapping panels. The front panel, kept to the upper half,
 * holds None, Early and Late as elements 0 to 2. The rear panel shows beneath it with None, Late
 * and Early as elements 3 to 5, plus a "No" check box and A/10 buttons for which card surrender is
 * barred against. A click stores the button's element number as the surrender value or barred card
 * and emits it. Only Enabled is saved and restored through the property table.
 */
#include "draventh/SurrenderSettings.h"

#include "forms/design.h"
#include "forms/font.h"
#include "rt/screen.h"

namespace draventh {

namespace {

using noxwell::ruleSurrenderPossibilities;

struct SurrenderOption {
  int16_t index;
  const char* caption;
  const char* toolTip;
  // Chooses the parent panel: true for the front panel, false for the rear panel.
  bool front;
  forms::TwipsRect place;
};

constexpr const char* kNotAllowed = "Surrender not Allowed";
constexpr const char* kEarlyEdge = "has a .62% Edge-effect";
constexpr const char* kLateEdge = "has a .07% Edge-effect";

// The front panel's buttons stand in its upper half; the rear panel's in its lower half,
// the part that shows beneath the front panel.
constexpr SurrenderOption kSurrenderOptions[] = {
    {0, "None", kNotAllowed, true, {45, 270, 600, 300}},
    {1, "Early", kEarlyEdge, true, {645, 270, 600, 300}},
    {2, "Late", kLateEdge, true, {1245, 270, 600, 300}},
    {3, "None", kNotAllowed, false, {45, 705, 600, 285}},
    {4, "Late", kLateEdge, false, {645, 705, 600, 285}},
    {5, "Early", kEarlyEdge, false, {1245, 705, 600, 285}},
};

// Three buttons side by side in the narrow panel take a small face.
std::shared_ptr<forms::StdFont> SmallFont() { return forms::StdFont::Create("Arial", 6.75f, false); }

}  // namespace

SurrenderSettings::SurrenderSettings(QWidget* parent) : forms::UserControl(parent) {
  ScaleMode(forms::ScaleUnits::Pixels);
  resize(forms::SizeTwips(1905, 1335));

  // Made first, so it lies behind the front panel.
  panelDualSurrenderOptions_ = forms::Make<forms::Panel3D>(this, "panelDualSurrenderOptions", {0, 0, 1905, 1335});
  panelDualSurrenderOptions_->Caption(" Surrender ");
  panelDualSurrenderOptions_->CaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
  panelSurrenderOptions_ = forms::Make<forms::Panel3D>(this, "panelSurrenderOptions", {0, 0, 1905, 1335});
  panelSurrenderOptions_->Caption("Surrender");
  panelSurrenderOptions_->CaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);

  for (const SurrenderOption& o : kSurrenderOptions) {
    auto* opt = forms::Make(optSurrender, o.index, o.front ? panelSurrenderOptions_ : panelDualSurrenderOptions_,
                            o.place);
    opt->Caption(o.caption);
    opt->ToolTipText(o.toolTip);
    opt->Font(SmallFont());
    int16_t i = o.index;
    connect(opt, &forms::OptionButton::Click, this, [this, i] {
      // The element number is cast directly, so the rear buttons give values 3, 4 and 5.
      surrender_ = static_cast<ruleSurrenderPossibilities>(i);
      emit SurrenderClicked(surrender_);
    });
  }

  Line1_ = forms::Make<forms::Line>(panelDualSurrenderOptions_, "Line1", {0, 0, 0, 0});
  Line1_->SetPoints(45, 1005, 1860, 1005);

  checkAceTen_ = forms::Make<forms::CheckBox>(panelDualSurrenderOptions_, "checkAceTen", {45, 1035, 540, 255});
  checkAceTen_->Caption("No");
  checkAceTen_->Font(SmallFont());
  // Lays out right to left, placing the box after its "No" caption so the row reads "No", "A",
  // "10".
  checkAceTen_->setLayoutDirection(Qt::RightToLeft);

  const struct {
    int16_t index;
    const char* caption;
    forms::TwipsRect place;
  } kAgainst[] = {{1, "A", {645, 1035, 600, 255}}, {10, "10", {1245, 1035, 600, 255}}};
  for (const auto& a : kAgainst) {
    auto* opt = forms::Make(optNoSurrender, a.index, panelDualSurrenderOptions_, a.place);
    opt->Caption(a.caption);
    opt->ToolTipText(kEarlyEdge);
    opt->Font(SmallFont());
    int16_t i = a.index;
    connect(opt, &forms::OptionButton::Click, this, [this, i] {
      noSurrender_ = static_cast<SurrenderAgainstPossibilities>(i);
      emit noSurrenderClicked(noSurrender_);
    });
  }
  // Run once here so the front panel is cut to the upper half before the control first shows.
  Resize();
}

void SurrenderSettings::Enabled(bool v) {
  setEnabled(v);
  // Reports the change so a host can mark the property as changed; ReadOnly below sends no such
  // report.
  emit PropertyChanged("Enabled");
}

void SurrenderSettings::ReadOnly(bool v) {
  setEnabled(!v);
  // Read-only also disables the control; the pointer shows why clicks do nothing.
  MousePointer(v ? rt::pointer::NoDrop : rt::pointer::Default);
}

void SurrenderSettings::Surrender(ruleSurrenderPossibilities v) {
  // Clears the three front buttons before one is selected.
  for (int16_t i = 0; i <= 2; ++i) optSurrender(i).Value(false);
  int32_t n = static_cast<int32_t>(v);
  // Values outside 0 to 3 fall back to 0; for example, 7 selects the front "None". A value of 3
  // selects the rear "None".
  if (n < 0 || n > 3) n = 0;
  surrender_ = static_cast<ruleSurrenderPossibilities>(n);
  optSurrender(static_cast<int16_t>(n)).Value(true);
}

void SurrenderSettings::Resize() {
  if (!panelSurrenderOptions_) return;
  // The front panel covers the upper half, so the lower half of the rear panel shows.
  panelSurrenderOptions_->setGeometry(0, 0, width(), static_cast<int>(ScaleHeight()) / 2);
  panelDualSurrenderOptions_->setGeometry(0, 0, width(), height());
}

const forms::PropertyTable<SurrenderSettings>& SurrenderSettings::Properties() {
  using T = SurrenderSettings;
  // Built once and shared by every instance; Enabled defaults to true.
  static const auto table = forms::PropertyTable<T>().Add<bool>(
      "Enabled", true, [](const T& c) { return c.isEnabled(); }, [](T& c, bool v) { c.setEnabled(v); });
  return table;
}

void SurrenderSettings::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }

void SurrenderSettings::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace draventh
