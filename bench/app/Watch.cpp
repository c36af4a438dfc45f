/*
 * Takes the measurements shared by the app and the bare window: the moment of the first swapped
 * frame, resident memory, and an exit that skips the shutdown.
 */
#include "Watch.h"

#include "Samples.h"

#include <fstream>

namespace bench {

void WatchFirstFrame(QQuickWindow& window, std::function<void()> then)
{
    const auto drawn = [then = std::move(then)] {
        Report(sample::FirstFrame, ReadClock().count());
        then();
    };
    // Disconnects after one frame, so the report and the callback happen once.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, drawn, Qt::SingleShotConnection);
}

double ResidentMiB()
{
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    // The second field of statm counts pages: 25600 pages of 4096 bytes make 100 MiB.
    return residentPages * getpagesize() / (1 << 20);
}

void ReportResidentMemory()
{
    Report(sample::Resident, ResidentMiB());
}

void Finish()
{
    // Runs no destructors or exit handlers. Samples already reported are not lost, as dprintf does
    // not buffer them.
    std::_Exit(EXIT_SUCCESS);
}

} // namespace bench
