#pragma once
// The whole statistics library.
#include "lumarick/BoundedArray.h"
#include "lumarick/CardAssocObject.h"
#include "lumarick/ClumpAndDealerCards.h"
#include "lumarick/DealerBreaker.h"
#include "lumarick/HandStatisticsCalculators.h"
#include "lumarick/MoneyCalculators.h"
#include "lumarick/PerformanceCalculators.h"
#include "lumarick/Records.h"
#include "lumarick/StatsEnableability.h"
#include "lumarick/StatsObject.h"
#include "lumarick/StrategyEvalObject.h"
