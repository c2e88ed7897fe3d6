// The code this library shares with the other machine library, instantiated here for this
// one: the two carry separate copies and share no state.
#include "MathRoutineLeftovers.inl"
#include "SM_Ini.inl"
#include "irvolant/MathRoutineLeftovers.h"
#include "irvolant/SM_Ini.h"

template class machines::BasicSM_Ini<irvolant::Library>;
template struct machines::BasicMathRoutineLeftovers<irvolant::Library>;

#include "ACEShuffler.inl"
#include "KINGShuffler.inl"
#include "irvolant/ACEShuffler.h"
#include "irvolant/KINGShuffler.h"

template class machines::BasicKINGShuffler<irvolant::Library>;
template class machines::BasicACEShuffler<irvolant::Library>;

#include "ChunkShufflers.inl"

template class machines::BasicChunkShuffler<irvolant::Library>;

#include "SMBOX3Object.inl"
#include "irvolant/SMBOX3Object.h"

template class machines::BasicBoxWithoutElevators<irvolant::Library>;
template class machines::BasicSMBOX3Object<irvolant::Library>;

#include "SMIandII.inl"
#include "irvolant/SMIandII.h"

template class machines::BasicSMIandII<irvolant::Library>;
