/*
 * Builds a control of check boxes from the fixed kOptions table: the rows marked onPanel sit
 * directly on a captioned panel, and the rest go inside a "Card Display" frame on that panel. Each
 * box's Click calls the member handler named in its row, and the boxes are kept in boxes_ in table
 * order, so Get and Let reach a box by Option. Resize stretches the panel to the control's current
 * size.
 */
#include "draventh/DisplayOptions.h"

#include "forms/design.h"

namespace draventh {

namespace {

// Control size in twips; the panel is first placed to cover exactly this area.
constexpr int kWidth = 2760;
constexpr int kHeight = 3150;

struct OptionDesign {
  const char* name;
  const char* caption;
  const char* toolTip;
  bool onPanel;  // else in the card-display frame
  forms::TwipsRect place;
  // Member handler run on the box's Click, bound to this control by a lambda in the constructor.
  void (DisplayOptions::*clicked)();
};

// In the order of the options; the two on the panel stand above the frame.
const OptionDesign kOptions[] = {
    {"chkDisplayAutoPlayerDialogue", "Player Dialogue", "display player dialogue messages during play", true,
     {120, 300, 2520, 255}, &DisplayOptions::DisplayAutoPlayerDialogueClicked},
    {"chkDisplayHoleCard", "Display HoleCard", "Display holecard (altho it is played as facedown)", false,
     {120, 240, 2280, 255}, &DisplayOptions::DisplayHoleCardClicked},
    {"chkEraseBreakCards", "Erase Break Cards", "erase break cards - otherwise leave on screen for study", false,
     {120, 510, 2280, 255}, &DisplayOptions::EraseBreakCardsClicked},
    {"chkFlipUpCard", "Flip UP Card", "Deal Upcard facedown and then flip it up", false, {120, 780, 2280, 255},
     &DisplayOptions::FlipUpCardClicked},
    {"chkShowBurnCard", "Show Burn Card(s)", "Show burncard(s) to players", false, {120, 1050, 2280, 255},
     &DisplayOptions::ShowBurnCardClicked},
    {"chkShowDiscardTray", "Show Discard Tray", "Show the discard tray", false, {120, 1320, 2280, 255},
     &DisplayOptions::ShowDiscardTrayClicked},
    {"chkSlideDisplayCards", "Slide Display Cards", "Slide the cards as they are dealt for visual effect", false,
     {120, 1590, 2280, 255}, &DisplayOptions::SlideDisplayCardsClicked},
    {"chkTurnUpHoleCard", "Turn-up HoleCard", "Turn up holecard after dealing", false, {120, 1860, 2280, 255},
     &DisplayOptions::TurnUpHoleCardClicked},
    {"chkWaitOnMessages", "Wait on Messages", "wait on displayed messages", true, {120, 570, 2520, 255},
     &DisplayOptions::WaitOnMessagesClicked},
};

}  // namespace

DisplayOptions::DisplayOptions(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(kWidth, kHeight));

  panelDisplayOptions_ = forms::Make<forms::Panel3D>(this, "panelDisplayOptions", {0, 0, kWidth, kHeight});
  panelDisplayOptions_->Caption("Display Options");
  panelDisplayOptions_->CaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
  frameCardDisplay_ = forms::Make<forms::Frame3D>(panelDisplayOptions_, "frameCardDisplay", {60, 870, 2640, 2220});
  frameCardDisplay_->Caption("Card Display");

  // Box i comes from row i and is stored at boxes_[i], so the table order decides which box each
  // Option value in Get and Let reaches.
  for (int i = 0; i < kOptionCount; ++i) {
    const OptionDesign& o = kOptions[i];
    // The panel is cast to QWidget so both arms of the conditional have one type with the frame
    // pointer.
    QWidget* on = o.onPanel ? static_cast<QWidget*>(panelDisplayOptions_) : frameCardDisplay_;
    auto* box = forms::Make<forms::CheckBox>(on, o.name, o.place);
    box->Caption(o.caption);
    box->ToolTipText(o.toolTip);
    // The lambda captures the member pointer by value and calls it on this control when the box is
    // clicked.
    auto clicked = o.clicked;
    connect(box, &forms::CheckBox::Click, this, [this, clicked] { (this->*clicked)(); });
    boxes_[i] = box;
  }
  // Fits the panel to the size just set by resize.
  Resize();
}

// Wraps the box's numeric Value in a Variant; Let goes the other way through ToInteger.
rt::Variant DisplayOptions::Get(Option o) const { return rt::Variant(boxes_[o]->Value()); }

void DisplayOptions::Let(Option o, const rt::Variant& v) { boxes_[o]->Value(v.ToInteger()); }

void DisplayOptions::Resize() {
  // Skipped while the panel does not exist yet.
  if (panelDisplayOptions_) panelDisplayOptions_->setGeometry(0, 0, width(), height());
}

}  // namespace draventh
