#pragma once
// One of nine numbered random shuffles, picked from a frame of buttons. The selector
// keeps nothing: a click reports the shuffle's number.
#include <cstdint>

#include "forms/controlarray.h"
#include "forms/frame3d.h"
#include "forms/optionbutton.h"
#include "forms/usercontrol.h"

namespace arbeleth {

enum class RandomShuffleSelections : int32_t {
  noRandomShuffleSelected = 0,
  RandomShuffle1Selected = 1,
  RandomShuffle2Selected = 2,
  RandomShuffle3Selected = 3,
  RandomShuffle4Selected = 4,
  RandomShuffle5Selected = 5,
  RandomShuffle6Selected = 6,
  RandomShuffle7Selected = 7,
  RandomShuffle8Selected = 8,
  RandomShuffle9Selected = 9,
};

class RandomSelector : public forms::UserControl {
  Q_OBJECT

 public:
  explicit RandomSelector(QWidget* parent = nullptr);

 signals:
  void RandomShuffleSelectedWas(arbeleth::RandomShuffleSelections& SelectedShuffleWas);

 private:
  forms::Frame3D* Frame1_;
  forms::ControlArray<forms::OptionButton> optionShuffleSelection_{"optionShuffleSelection"};
};

}  // namespace arbeleth
