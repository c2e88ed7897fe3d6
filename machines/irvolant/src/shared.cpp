// The code this library shares with the other machine library, instantiated here for this
// one: the two carry separate copies and share no state.
#include "MathRoutineLeftovers.inl"
#include "SM_Ini.inl"
#include "irvolant/MathRoutineLeftovers.h"
#include "irvolant/SM_Ini.h"

template class machines::BasicSM_Ini<irvolant::Library>;
template struct machines::BasicMathRoutineLeftovers<irvolant::Library>;
