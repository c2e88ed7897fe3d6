#pragma once
// Tessivar: the card display controls.
#include "tessivar/CardDisplayConstants.h"
#include "tessivar/aPlayingCard.h"
