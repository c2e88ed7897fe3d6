/*
 * Shows one card count as two stacked labels: a caption cell naming the count (RC or TC) and a
 * value cell whose shading follows the shadow-box status. DualCardCountDisplay pairs two such
 * boxes. The box type is the only saved setting. Setting it, by code or through ReadProperties,
 * repaints both cells, and ShadowBoxStatus repaints them too, so caption, colour and shading
 * follow the last of these calls. The dual display fixes one box to each type and passes a shading
 * change on to both.
 */
#include "kelvadrin/CardCountDisplayBox.h"

#include <memory>

#include "forms/design.h"
#include "forms/units.h"
#include "rt/format.h"

namespace kelvadrin {

namespace {
constexpr uint32_t kWhite = 0x00FFFFFFu;
constexpr uint32_t kYellow = 0x0000FFFFu;

// The design values a placed box is saved with.
void LoadDesign(CardCountDisplayBox& box, TypeOfCountBox type) {
  // A bag holding just the type, read as if loaded from a saved form, so the box goes through the
  // same setter and repaint as a reloaded one.
  forms::PropertyBag design;
  design.WriteProperty("CountBoxType", static_cast<int32_t>(type));
  box.ReadProperties(design);
}
}  // namespace

CardCountDisplayBox::CardCountDisplayBox(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(540, 585));
  labelCountLabel_ = forms::Make<forms::Label>(this, "labelCountLabel", {0, 0, 525, 300});
  labelCountLabel_->Caption("??");
  labelCountLabel_->BackColor(kWhite);
  labelCountLabel_->Font(std::make_shared<forms::StdFont>("MS Sans Serif", 9.75f, true));
  labelCountValue_ = forms::Make<forms::Label>(this, "labelCountValue", {0, 300, 525, 300});
  labelCountValue_->Caption("-99");
  labelCountValue_->BackColor(kYellow);
  labelCountValue_->Font(std::make_shared<forms::StdFont>("Comic Sans MS", 9.75f, true));
  labelCountValue_->ToolTipText("- is House Favorable - + is Player Favorable - against a Random Shuffle");
  for (forms::Label* l : {labelCountLabel_, labelCountValue_}) {
    l->Alignment(forms::LabelAlignment::Center);
    l->BorderStyle(1);
  }
}

const forms::PropertyTable<CardCountDisplayBox>& CardCountDisplayBox::Properties() {
  // Built once on first use and kept for the program's life; the type's default is 0.
  static const auto* table = [] {
    auto* t = new forms::PropertyTable<CardCountDisplayBox>();
    t->Add<int32_t>(
        "CountBoxType", 0, [](const CardCountDisplayBox& c) { return static_cast<int32_t>(c.CountBoxType()); },
        [](CardCountDisplayBox& c, int32_t v) { c.CountBoxType(static_cast<TypeOfCountBox>(v)); });
    return t;
  }();
  return *table;
}

void CardCountDisplayBox::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }
void CardCountDisplayBox::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

void CardCountDisplayBox::CountBoxType(TypeOfCountBox v) {
  countBoxType_ = v;
  // The host is told a saved setting changed before the cells are repainted.
  emit PropertyChanged("CountBoxType");
  Repaint();
}

// Only the value caption changes; colours stay as the last repaint left them.
void CardCountDisplayBox::CountValue(int32_t v) { labelCountValue_->Caption(rt::Str(v)); }

void CardCountDisplayBox::ShadowBoxStatus(ShadowBoxingConstants v) {
  shadow_ = v;
  Repaint();
}

void CardCountDisplayBox::Repaint() {
  switch (countBoxType_) {
    case TypeOfCountBox::CountBoxIsRunningCount:
      labelCountLabel_->Caption("RC");
      labelCountLabel_->BackColor(static_cast<uint32_t>(CountBoxLabelColors::CountBoxRunningCountColor));
      break;
    case TypeOfCountBox::CountBoxIsTrueCount:
      labelCountLabel_->Caption("TC");
      labelCountLabel_->BackColor(static_cast<uint32_t>(CountBoxLabelColors::CountBoxTrueCountColor));
      break;
    default:
      break;
  }
  const auto shade = static_cast<uint32_t>(shadow_);
  // A status of zero or white both give a white cell; any other status is used as the cell colour
  // itself.
  const uint32_t back = shade == 0 || shade == kWhite ? kWhite : shade;
  labelCountValue_->BackColor(back);
  // The count in white on a dark shade (the black shadow box), else in the plain text colour.
  labelCountValue_->ForeColor(forms::ReadableTextOn(back, 0x80000012u));
}

DualCardCountDisplay::DualCardCountDisplay(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1365, 585));
  // White, the gap between the two boxes too.
  UserControl::BackColor(kWhite);
  // The boxes sit at left 0 and 800, each 540 wide, leaving a 260-twip gap that shows the white
  // background.
  RunningCountDisplay_ = forms::Make<CardCountDisplayBox>(this, "RunningCountDisplay", {0, 0, 540, 615});
  TrueCountDisplay_ = forms::Make<CardCountDisplayBox>(this, "TrueCountDisplay", {800, 0, 540, 615});
  // Each box gets its type the way a saved form would give it, which also paints its caption.
  LoadDesign(*RunningCountDisplay_, TypeOfCountBox::CountBoxIsRunningCount);
  LoadDesign(*TrueCountDisplay_, TypeOfCountBox::CountBoxIsTrueCount);
}

void DualCardCountDisplay::ShadowBoxStatus(ShadowBoxingConstants v) {
  RunningCountDisplay_->ShadowBoxStatus(v);
  TrueCountDisplay_->ShadowBoxStatus(v);
}

}  // namespace kelvadrin
