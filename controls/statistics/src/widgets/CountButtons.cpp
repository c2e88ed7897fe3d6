#include "morquell/CountButtons.h"

#include "forms/design.h"

namespace morquell {

CountButtons::CountButtons(QWidget* parent) : forms::UserControl(parent) {
  using B = CountButtonPossibilities;
  resize(forms::SizeTwips(9240, 375));
  auto* panel = forms::Make<forms::Panel3D>(this, "panelCountSelectionButtons", {0, 0, 9255, 375});
  // The frames stand 40 twips above the panel, so their top edges do not show.
  forms::Frame3D* counts = forms::Make(fraButtonFrame, 1, panel, {20, -40, 3330, 405});
  forms::Frame3D* signs = forms::Make(fraButtonFrame, 2, panel, {3650, -40, 3675, 400});
  for (forms::Frame3D* f : {counts, signs}) f->BackColor(panel->BackColor());
  RunningCountButton_ = Button(counts, "RunningCountButton", "R&unning Count", 0x00FF0000u, {300, 160, 1380, 195},
                               B::buttonRunningCounts);
  TrueCountButton_ =
      Button(counts, "TrueCountButton", "&True Count", 0x00FF0000u, {2122, 160, 1170, 195}, B::buttonTrueCounts);
  // 1400 twips wide as designed, too narrow for its caption in the installed font; the
  // frame has the room.
  PlusCountButton_ =
      Button(signs, "PlusCountButton", "&Positive Counts", 0x00008000u, {2122, 160, 1530, 195}, B::buttonPlusCounts);
  MinusCountButton_ =
      Button(signs, "MinusCountButton", "&Negative Counts", 0x000000FFu, {300, 160, 1710, 195}, B::buttonMinusCounts);
}

forms::OptionButton* CountButtons::Button(forms::Frame3D* frame, const char* name, const char* caption,
                                          uint32_t colour, forms::TwipsRect place, CountButtonPossibilities number) {
  auto* b = forms::Make<forms::OptionButton>(frame, name, place);
  b->Caption(caption);
  b->ForeColor(colour);
  b->BackColor(0x00C0C0C0u);
  connect(b, &forms::OptionButton::Click, this, [this, number] { emit ButtonSelectedWas(number); });
  return b;
}

}  // namespace morquell
