#pragma once
// Auto-size for labels: the label takes the size of its caption in its font (one line,
// and the pixel of room a border needs), its left and top edges staying.
#include "forms/label.h"

namespace forms {

void SizeToCaption(Label& label);

}  // namespace forms
