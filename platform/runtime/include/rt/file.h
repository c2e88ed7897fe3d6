#pragma once
// Paths, numbered file channels and the record codec.
#include "rt/channel.h"
#include "rt/path.h"
#include "rt/record.h"
#include "rt/safesave.h"
