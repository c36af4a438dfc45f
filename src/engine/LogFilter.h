#pragma once

#include "engine/Log.h"

// Whether the log writes a line of this kind now: for a line that is costly to put together, as one for each of
// hundreds of entries is.
bool LogWrites(LogType type);
