/*
 * Each bump adds vData to its stored coordinate through rt::Add16 and stores the checked sum.
 */
#include "parvanel/DisplayCardTemplate.h"

#include "rt/arith.h"

namespace parvanel {

void DisplayCardTemplate::BumpXCord(int16_t vData) { xCord_ = rt::Add16(xCord_, vData); }
void DisplayCardTemplate::BumpYCord(int16_t vData) { yCord_ = rt::Add16(yCord_, vData); }

}  // namespace parvanel
