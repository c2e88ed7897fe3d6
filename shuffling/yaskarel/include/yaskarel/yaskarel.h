#pragma once
// Everything of the riffle library.
#include "yaskarel/CardRiffle2.h"
#include "yaskarel/RandomShuffles.h"
#include "yaskarel/Vocabulary.h"
#include "yaskarel/aPickBuffer.h"
#include "yaskarel/aPickOfCards2.h"
