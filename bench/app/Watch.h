#pragma once

// What is measured in the same way in the app and in the bare window.

#include <QQuickWindow>

#include <functional>

namespace bench {

// Reports the window's first frame and then calls the function. Call it before the window can have been drawn.
void WatchFirstFrame(QQuickWindow& window, std::function<void()> then);

// The process's resident memory, in MiB.
double ResidentMiB();
void ReportResidentMemory();

// Ends the process on the spot: how long it takes to shut down is not measured.
[[noreturn]] void Finish();

} // namespace bench
