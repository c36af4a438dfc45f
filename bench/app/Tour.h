#pragma once

// The parts of a tour of the running app. Each starts and ends in the lobby, and reports its own samples.

#include "engine/Routine.h"

namespace bench {

Routine StayHidden();
Routine ScrollTables();
Routine TourChat();

// Every window that the main scene has. Those that start the browser are kept for last.
Routine OpenWindows();
Routine OpenWindowsWithPages();

} // namespace bench
