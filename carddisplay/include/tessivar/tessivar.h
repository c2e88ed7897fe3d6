#pragma once
// Tessivar: the card display controls.
#include "tessivar/CardDisplayConstants.h"
#include "tessivar/CardEffectPanels.h"
#include "tessivar/CardReader.h"
#include "tessivar/DealerDisplayCards.h"
#include "tessivar/PlayerDisplayCards.h"
#include "tessivar/aPlayingCard.h"
#include "tessivar/aPlayingCard2.h"
