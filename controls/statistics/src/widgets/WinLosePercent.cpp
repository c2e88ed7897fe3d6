/*
 * Win/lose percentage widgets built in layers. WinLoseData wraps one LabeledData box whose label
 * and caption colour follow its ControlType. WinLoseBoxes sets a win box and a lose box side by
 * side, and WinLoseBoxesPanel frames that pair in a captioned 3D panel. WinLosePanelWrapper hosts
 * such a panel in two sized variants, and WinLoseViolations sets a hands box beside another pair.
 * The Display methods pass percent strings down each layer into the box captions. Each design
 * reaches its child as a property bag when the child is sited.
 */
#include "morquell/WinLosePercent.h"

#include "forms/design.h"
#include "forms/site.h"
#include "rt/variant.h"

namespace morquell {

namespace {
constexpr uint32_t kWhite = 0x00FFFFFFu;
constexpr uint32_t kPanelGrey = 0x00C0C0C0u;

// The enum's values are themselves the colour numbers.
uint32_t Colour(WinLoseDataColors c) { return static_cast<uint32_t>(c); }

// The box's LabeledData as designed; its fonts stay its own.
forms::PropertyBag DesignOfBox(const char* label = "???", uint32_t labelColour = CaptionedValue::kGrey) {
  forms::PropertyBag bag;
  bag.WriteProperty("Width", int16_t{0});
  bag.WriteProperty("LabelCaption", label);
  bag.WriteProperty("BackColor", static_cast<int32_t>(kWhite));
  bag.WriteProperty("DataColor", int32_t{0});
  bag.WriteProperty("CaptionColor", static_cast<int32_t>(labelColour));
  bag.WriteProperty("DataBackColor", int32_t{0x00E0E0E0});
  bag.WriteProperty("CaptionBackColor", static_cast<int32_t>(kWhite));
  return bag;
}

forms::PropertyBag DesignWithType(WinLoseDataControlTypes t) {
  forms::PropertyBag bag;
  bag.WriteProperty("ControlType", static_cast<int32_t>(t));
  return bag;
}

forms::PropertyBag DesignWithCaption(const char* caption) {
  forms::PropertyBag bag;
  bag.WriteProperty("PanelCaption", caption);
  return bag;
}
}  // namespace

// ---- WinLoseData

WinLoseData::WinLoseData(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(735, 525));
  // The box is 520 twips tall inside the 525-twip control.
  data_ = forms::Site<LabeledData>(this, "LabeledData1", {0, 0, 735, 520}, DesignOfBox());
}

std::string WinLoseData::Caption() const { return data_->Caption(); }
void WinLoseData::Caption(const std::string& v) {
  data_->Caption(v);
  emit PropertyChanged("Caption");
}

std::string WinLoseData::LabelCaption() const { return data_->LabelCaption(); }
void WinLoseData::LabelCaption(const std::string& v) {
  data_->LabelCaption(v);
  emit PropertyChanged("LabelCaption");
}

// A value outside the three cases is still stored and announced, but it leaves the label and
// colour as they were.
void WinLoseData::ControlType(WinLoseDataControlTypes v) {
  controlType_ = v;
  emit PropertyChanged("ControlType");
  switch (v) {
    case WinLoseDataControlTypes::isAnUnknownWinLoseControl:
      data_->LabelCaption("???");
      data_->CaptionColor(Colour(WinLoseDataColors::UnknownDataColor));
      break;
    case WinLoseDataControlTypes::isAWinDataControl:
      data_->LabelCaption("Win");
      data_->CaptionColor(Colour(WinLoseDataColors::WinDataColor));
      break;
    case WinLoseDataControlTypes::isALoseDataControl:
      data_->LabelCaption("Lose");
      data_->CaptionColor(Colour(WinLoseDataColors::LoseDataColor));
      break;
  }
}

void WinLoseData::ReadProperties(const forms::PropertyBag& PropBag) {
  // A missing key reads as 0. The value goes through the setter, so the label and colour follow
  // the loaded type.
  ControlType(static_cast<WinLoseDataControlTypes>(PropBag.ReadProperty("ControlType", int32_t{0}).ToLong()));
}
void WinLoseData::WriteProperties(forms::PropertyBag& PropBag) {
  // Written with the same 0 default that ReadProperties falls back to.
  PropBag.WriteProperty("ControlType", static_cast<int32_t>(controlType_), int32_t{0});
}

// ---- WinLoseBoxes

WinLoseBoxes::WinLoseBoxes(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1710, 525));
  UserControl::BackColor(kPanelGrey);
  // The boxes sit at 0 and 960, each 735 wide, so a 225-twip gap lies between them and the lose
  // box ends at 1695 inside the 1710-twip control.
  WinData_ = forms::Site<WinLoseData>(this, "WinData", {0, 0, 735, 525},
                                      DesignWithType(WinLoseDataControlTypes::isAWinDataControl));
  LoseData_ = forms::Site<WinLoseData>(this, "LoseData", {960, 0, 735, 525},
                                       DesignWithType(WinLoseDataControlTypes::isALoseDataControl));
}

// Each Display method sets only box captions; labels and colours stay with the ControlType.
void WinLoseBoxes::DisplayLosePercentString(const std::string& theLoseData) { LoseData_->Caption(theLoseData); }
void WinLoseBoxes::DisplayWinLosePercentStrings(const std::string& theWinData, const std::string& theLoseData) {
  WinData_->Caption(theWinData);
  LoseData_->Caption(theLoseData);
}
void WinLoseBoxes::DisplayWinPercentString(const std::string& theWinData) { WinData_->Caption(theWinData); }

// ---- WinLoseBoxesPanel

WinLoseBoxesPanel::WinLoseBoxesPanel(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(2355, 1080));
  // The panel is 15 twips wider and taller than the control it fills.
  WinLosePanel_ = forms::Make<forms::Panel3D>(this, "WinLosePanel", {0, 0, 2370, 1095});
  WinLosePanel_->Caption("Win-Lose %'s");
  // Above the boxes, the one place the caption is not hidden.
  WinLosePanel_->CaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
  WinLosePanel_->ToolTipText("% of Win/Loss in +Count Rounds");
  // The boxes sit 360 twips in from the panel's left and top, below the caption.
  boxes_ = forms::Site<WinLoseBoxes>(WinLosePanel_, "WinLosePercentBoxes1", {360, 360, 1695, 520});
}

uint32_t WinLoseBoxesPanel::CaptionColor() const { return WinLosePanel_->ForeColor(); }
void WinLoseBoxesPanel::CaptionColor(uint32_t v) {
  WinLosePanel_->ForeColor(v);
  emit PropertyChanged("CaptionColor");
}

void WinLoseBoxesPanel::DisplayLosePercentString(const std::string& LoseData) {
  boxes_->DisplayLosePercentString(LoseData);
}
void WinLoseBoxesPanel::DisplayWinLosePercentStrings(const std::string& WinData, const std::string& LoseData) {
  boxes_->DisplayWinLosePercentStrings(WinData, LoseData);
}
void WinLoseBoxesPanel::DisplayWinPercentString(const std::string& WinData) {
  boxes_->DisplayWinPercentString(WinData);
}

std::string WinLoseBoxesPanel::PanelCaption() const { return WinLosePanel_->Caption(); }
void WinLoseBoxesPanel::PanelCaption(const std::string& v) {
  WinLosePanel_->Caption(v);
  emit PropertyChanged("PanelCaption");
}

void WinLoseBoxesPanel::ReadProperties(const forms::PropertyBag& PropBag) {
  // A bag without the key loads an empty caption, which replaces the design's caption.
  PanelCaption(PropBag.ReadProperty("PanelCaption", "").ToText());
}
void WinLoseBoxesPanel::WriteProperties(forms::PropertyBag& PropBag) {
  PropBag.WriteProperty("PanelCaption", PanelCaption(), "");
}

// ---- the two captioned frames

WinLosePanelWrapper::WinLosePanelWrapper(QWidget* parent, const char* panelName, int panelWidth)
    : forms::UserControl(parent) {
  resize(forms::SizeTwips(panelWidth, 1095));
  // "XYZZY" is the panel's caption until a load or the PanelCaption setter replaces it.
  panel_ = forms::Site<WinLoseBoxesPanel>(this, panelName, {0, 0, panelWidth, 1095}, DesignWithCaption("XYZZY"));
}

uint32_t WinLosePanelWrapper::CaptionColor() const { return panel_->CaptionColor(); }
void WinLosePanelWrapper::CaptionColor(uint32_t v) { panel_->CaptionColor(v); }
void WinLosePanelWrapper::DisplayLosePercentString(const std::string& LoseData) {
  panel_->DisplayLosePercentString(LoseData);
}
// Sends the two strings in two calls rather than the panel's combined one. Each box caption is set
// either way.
void WinLosePanelWrapper::DisplayWinLosePercentStrings(const std::string& WinData, const std::string& LoseData) {
  panel_->DisplayWinPercentString(WinData);
  panel_->DisplayLosePercentString(LoseData);
}
void WinLosePanelWrapper::DisplayWinPercentString(const std::string& WinData) {
  panel_->DisplayWinPercentString(WinData);
}
std::string WinLosePanelWrapper::PanelCaption() const { return panel_->PanelCaption(); }
void WinLosePanelWrapper::PanelCaption(const std::string& v) { panel_->PanelCaption(v); }

// The count variant is 2400 twips wide and takes the panel grey as its back colour.
WinLoseCountPercent::WinLoseCountPercent(QWidget* parent)
    : WinLosePanelWrapper(parent, "theWinLosePercentPanel", 2400) {
  UserControl::BackColor(kPanelGrey);
}

// Types other than the two named ones clear the caption and take the unknown colour.
void WinLoseCountPercent::TypeOfPercentData(TypeOfCountPercents v) {
  type_ = v;
  emit PropertyChanged("TypeOfPercentData");
  switch (v) {
    case TypeOfCountPercents::CountMinusCounts:
      panel_->PanelCaption("Minus Counts");
      panel_->CaptionColor(Colour(WinLoseDataColors::LoseDataColor));
      break;
    case TypeOfCountPercents::CountPlusCounts:
      panel_->PanelCaption("Plus Counts");
      panel_->CaptionColor(Colour(WinLoseDataColors::WinDataColor));
      break;
    default:
      panel_->PanelCaption("");
      panel_->CaptionColor(Colour(WinLoseDataColors::UnknownDataColor));
      break;
  }
}

void WinLoseCountPercent::ReadProperties(const forms::PropertyBag& PropBag) {
  TypeOfPercentData(static_cast<TypeOfCountPercents>(PropBag.ReadProperty("TypeOfPercentData", int32_t{0}).ToLong()));
}
void WinLoseCountPercent::WriteProperties(forms::PropertyBag& PropBag) {
  PropBag.WriteProperty("TypeOfPercentData", static_cast<int32_t>(type_), int32_t{0});
}

// The other variant is 2295 wide and keeps the control's default back colour.
WinLoseOtherPercent::WinLoseOtherPercent(QWidget* parent) : WinLosePanelWrapper(parent, "WinLosePercentPanel", 2295) {}

// Only stores and announces the type; the panel's caption and colour are untouched.
void WinLoseOtherPercent::TypeOfPercentData(TypeOfOtherPercents v) {
  type_ = v;
  emit PropertyChanged("TypeOfPercentData");
}

void WinLoseOtherPercent::ReadProperties(const forms::PropertyBag& PropBag) {
  TypeOfPercentData(static_cast<TypeOfOtherPercents>(PropBag.ReadProperty("TypeOfPercentData", int32_t{0}).ToLong()));
}
void WinLoseOtherPercent::WriteProperties(forms::PropertyBag& PropBag) {
  PropBag.WriteProperty("TypeOfPercentData", static_cast<int32_t>(type_), int32_t{0});
}

// ---- WinLoseViolations

// One row of three cells the size of a win/lose box, as far from the panel's sides as the
// boxes of the captioned panel are, with the caption above them.
WinLoseViolations::WinLoseViolations(QWidget* parent) : forms::UserControl(parent) {
  // Widths add up as 360 + 735 hands box + 225 gap + 1695 boxes + 360 = 3375. The 225 gap matches
  // the one between a win box and a lose box.
  resize(forms::SizeTwips(3375, 1095));
  auto* panel = forms::Make<forms::Panel3D>(this, "panelViolations", {0, 0, 3375, 1095});
  panel->Caption("Violations");
  panel->CaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
  panel->ToolTipText("Hands Played Against the Strategy, and % of Win/Loss in Them");
  // The violations box and the boxes are not kept in members; they are reachable only as the
  // panel's children.
  forms::Site<LabeledData>(panel, "labeleddataViolations", {360, 360, 735, 525}, DesignOfBox("Hands", 0));
  forms::Site<WinLoseBoxes>(panel, "WinLosePercentBoxes1", {1320, 360, 1695, 525});
}

}  // namespace morquell
