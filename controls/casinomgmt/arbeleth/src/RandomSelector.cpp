/*
 * Lays out nine numbered option buttons in a captioned frame, and turns each button's click into a
 * report of its shuffle number.
 */
#include "arbeleth/RandomSelector.h"

#include <string>

#include "forms/design.h"

namespace arbeleth {

RandomSelector::RandomSelector(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(5580, 1095));
  Frame1_ = forms::Make<forms::Frame3D>(this, "Frame1", {0, 0, 5580, 1095});
  Frame1_->Caption("Random Shuffle Selection");
  // Three rows of three, numbered across.
  for (int16_t n = 1; n <= 9; ++n) {
    // For n = 5 this gives column 1 and row 1, so the button is at x 1920 and y 495.
    const int column = (n - 1) % 3, row = (n - 1) / 3;
    auto* opt = forms::Make(optionShuffleSelection_, n, Frame1_, {120 + column * 1800, 240 + row * 255, 1740, 255});
    opt->Caption("Random Shuffle #&" + std::to_string(n));
    // n is captured by value, so each button reports its own number. The emitted value is a local
    // copy.
    connect(opt, &forms::OptionButton::Click, this, [this, n] {
      auto selected = static_cast<RandomShuffleSelections>(n);
      emit RandomShuffleSelectedWas(selected);
    });
  }
}

}  // namespace arbeleth
