#pragma once
// Everything of the card library.
#include "ulvarine/BunchOfCardsHolder.h"
#include "ulvarine/CardPersistence.h"
#include "ulvarine/aBunchOfCards.h"
#include "ulvarine/aCardsFile.h"
#include "ulvarine/aDeckOfCards.h"
#include "ulvarine/playCard.h"
