#pragma once
// The casino, table and player objects.
#include "ostrevin/DescriptorParts.h"
#include "ostrevin/PlayerHandGoodies.h"
#include "ostrevin/RecordCodec.h"
#include "ostrevin/ShuffleDescriptorRecord.h"
#include "ostrevin/StatisticsParts.h"
#include "ostrevin/TableControlRecord.h"
#include "ostrevin/TableSpecificationsRecord.h"
#include "ostrevin/TableStatisticsRecord.h"
#include "ostrevin/Versions.h"
