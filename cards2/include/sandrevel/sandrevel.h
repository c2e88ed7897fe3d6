#pragma once
// Everything of the second card library.
#include "sandrevel/GamingCards2.h"
#include "sandrevel/PickManipulation.h"
#include "sandrevel/SomeCardIndexes.h"
#include "sandrevel/aBunchOfCards2.h"
#include "sandrevel/aCardsFile.h"
#include "sandrevel/aPickOfCards.h"
#include "sandrevel/aPickOfCards2.h"
