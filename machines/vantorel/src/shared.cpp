// The code this library shares with the other machine library, instantiated here for this
// one: the two carry separate copies and share no state.
#include "MathRoutineLeftovers.inl"
#include "SM_Ini.inl"
#include "vantorel/MathRoutineLeftovers.h"
#include "vantorel/SM_Ini.h"

template class machines::BasicSM_Ini<vantorel::Library>;
template struct machines::BasicMathRoutineLeftovers<vantorel::Library>;

#include "ACEShuffler.inl"
#include "KINGShuffler.inl"
#include "vantorel/ACEShuffler.h"
#include "vantorel/KINGShuffler.h"

template class machines::BasicKINGShuffler<vantorel::Library>;
template class machines::BasicACEShuffler<vantorel::Library>;

#include "ChunkShufflers.inl"

template class machines::BasicChunkShuffler<vantorel::Library>;

#include "SMBOX3Object.inl"
#include "vantorel/SMBOX3Object.h"

template class machines::BasicBoxWithoutElevators<vantorel::Library>;
template class machines::BasicSMBOX3Object<vantorel::Library>;

#include "SMIandII.inl"
#include "vantorel/SMIandII.h"

template class machines::BasicSMIandII<vantorel::Library>;
