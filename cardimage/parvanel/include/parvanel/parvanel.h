#pragma once
// Parvanel: the card picture source.
#include "parvanel/DisplayCardTemplate.h"
#include "parvanel/DisplayControl.h"
#include "parvanel/DisplayControlPanel.h"
