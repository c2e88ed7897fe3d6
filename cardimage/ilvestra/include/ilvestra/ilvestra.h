#pragma once
// Ilvestra: the visual playing-card control.
#include "ilvestra/VisualCardEnums.h"
#include "ilvestra/VisualCardObject.h"
