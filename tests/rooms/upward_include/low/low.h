#pragma once
// Includes the room above it, which the rooms forbid.
#include "high/high.h"
