#pragma once

#include "engine/Clock.h"

// The header's numbers wait for the first prizes to land, and then all count at one pace.
inline constexpr Seconds CountUpDelay = 1.5s;
inline constexpr Seconds CountDuration = 0.7s;
