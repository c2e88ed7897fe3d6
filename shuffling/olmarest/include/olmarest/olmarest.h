#pragma once
// Everything of the shuffling library.
#include "olmarest/RandomShuffleObject.h"
#include "olmarest/ShuffleDispatch.h"
#include "olmarest/Vocabulary.h"
#include "olmarest/aPickBuffer.h"
