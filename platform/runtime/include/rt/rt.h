#pragma once
// The whole run-time layer.
#include "rt/arith.h"
#include "rt/array.h"
#include "rt/collection.h"
#include "rt/date.h"
#include "rt/error.h"
#include "rt/event.h"
#include "rt/file.h"
#include "rt/format.h"
#include "rt/pump.h"
#include "rt/random.h"
#include "rt/state.h"
#include "rt/variant.h"
