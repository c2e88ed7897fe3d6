/*
 * Shows three picture buttons (discard tray, table cards, dealing shoe) on a panel, and each
 * raises its own event when pressed down. Two close boxes hide the control. A hidden Load Cards
 * button forwards its click as LoadCardsRequested.
 */
#include "fenmorrow/GamingCardSelection.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/paint.h"
#include "paint/pictures.h"

namespace fenmorrow {

GamingCardSelection::GamingCardSelection(QWidget* parent) : forms::UserControl(parent) {
  ScaleMode(forms::ScaleUnits::Pixels);
  resize(forms::SizeTwips(2115, 1230));

  SSPanel1_ = forms::Make<forms::Panel3D>(this, "SSPanel1", {105, 0, 1950, 735});
  SSPanel1_->BackColor(0x00A8B090u);

  struct Picture {
    int16_t index;
    int left;
    QPixmap picture;
  };
  // Indexes 1 to 3 decide which event PictureButtonClicked raises.
  const Picture pictures[] = {{1, 120, forms::PaintedPixmap(paint::DiscardTray{})},
                              {2, 720, forms::PaintedPixmap(paint::TableCards{})},
                              {3, 1320, forms::PaintedPixmap(paint::DealingShoe{})}};
  for (const Picture& pic : pictures) {
    auto* b = forms::Make(GamingCardButtons, pic.index, SSPanel1_, {pic.left, 120, 510, 510});
    b->Picture(pic.picture);
    int16_t i = pic.index;
    connect(b, &forms::RibbonButton::Click, this, [this, i] { PictureButtonClicked(i); });
  }

  // The close boxes lie over the panel's ends.
  for (auto [index, left] : {std::pair<int16_t, int>{1, 15}, std::pair<int16_t, int>{0, 1935}}) {
    auto* box = forms::Make(chkXButton, index, this, {left, 15, 195, 195});
    box->raise();
    // Either box hides the whole control through its extender; which box was clicked does not
    // matter.
    connect(box, &forms::CheckBox::Click, this, [this] { Extender().Visible(false); });
  }

  cmdLoadCards_ = forms::Make<forms::CommandButton>(this, "cmdLoadCards", {480, 735, 1215, 495});
  cmdLoadCards_->Caption("Load Cards");
  cmdLoadCards_->Font(forms::StdFont::Create("Comic Sans MS", 9.75f, true, true));
  cmdLoadCards_->setVisible(false);
  connect(cmdLoadCards_, &forms::CommandButton::Click, this, &GamingCardSelection::LoadCardsRequested);
}

void GamingCardSelection::SelectThisButton(const GameCardButtonPossibilities& ButtonToSelect) {
  // The enum's value is taken directly as the button index.
  GamingCardButtons(static_cast<int32_t>(ButtonToSelect)).Value(true);
}

void GamingCardSelection::PictureButtonClicked(int16_t i) {
  forms::RibbonButton& b = GamingCardButtons(i);
  // A click that leaves the button not down raises nothing. For example, a click that selects
  // button 3 emits CardsToShoeClicked and then drops the focus outline.
  if (!b.Value()) return;
  if (i == 1) emit CardsToDiscardTrayClicked();
  else if (i == 2) emit CardsToTableClicked();
  else if (i == 3) emit CardsToShoeClicked();
  b.FocusOutline(false);
}

}  // namespace fenmorrow
