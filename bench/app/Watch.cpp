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
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, drawn, Qt::SingleShotConnection);
}

void ReportResidentMemory()
{
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    Report(sample::Resident, residentPages * getpagesize() / (1 << 20));
}

void Finish()
{
    std::_Exit(EXIT_SUCCESS);
}

} // namespace bench
