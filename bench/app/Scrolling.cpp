/*
 * Measures what a frame costs while a list is flicked. ScrollTables shows the tables tab and, for
 * the long list and then the short one, has Scroll wait until that many tables are listed and pass
 * a start position to TimeFlick, which works on any list with a contentY.
 */
#include "Samples.h"
#include "Tour.h"
#include "lobby/home/UI_GamePanel.h"
#include "lobby/tables/GamesTablesTab.h"
#include "lobby/tables/TablesTab.h"

#include <QQuickWindow>

namespace bench {
namespace {

// A brisk flick, which stays within the shorter list.
constexpr int Frames = 60;
constexpr qreal UnitsPerFrame = 100;

TablesTab& Tables()
{
    return *UI_GamePanel::instance->FindAll<TablesTab>().front();
}

// Asks again every 0.1 s and has no limit: it returns only once the view's count is exactly the
// one wanted.
Routine ListTables(int count)
{
    Report(sample::TablesWanted, count);
    while (Tables().View()->property("count") != count) {
        Tables().GetRooms();
        co_await Wait(0.1s);
    }
}

// Through the middle of the list. All that the main thread does meanwhile counts, and is shared among the frames drawn.
Routine Scroll(int count)
{
    co_await ListTables(count);
    QQuickItem& list = *Tables().View();
    // What is left of the scrollable height after a flick of 60 * 100 = 6000 units. With a content
    // of 10000 and a view of 1000, spare is 3000, so the flick starts 1500 below originY and ends
    // 1500 before the bottom.
    const qreal spare = list.property("contentHeight").toReal() - list.height() - Frames * UnitsPerFrame;
    const qreal start = list.property("originY").toReal() + spare / 2;
    co_await TimeFlick(list, start, UnitsPerFrame, Frames, sample::ScrollFrame + QByteArray::number(count));
}

} // namespace

Routine TimeFlick(QQuickItem& list, qreal start, qreal step, int frames, QByteArray sample)
{
    list.setProperty("contentY", start);
    // Lets the jump to the start be dealt with before the clock is read.
    co_await Wait(0.2s);

    int drawn = 0;
    // The connection's context: it is destroyed with the routine, which disconnects the lambda
    // before its reference to drawn can dangle.
    const QObject counting;
    QObject::connect(list.window(), &QQuickWindow::frameSwapped, &counting, [&drawn] { ++drawn; });
    const Milliseconds usedBefore = ReadClock(CLOCK_THREAD_CPUTIME_ID);
    while (drawn < frames) {
        // Placed by frames swapped, not by passes of the loop, so a pass without a new frame sets
        // the same position again.
        list.setProperty("contentY", start + (drawn + 1) * step);
        co_await NextFrame();
    }
    Report(sample, (ReadClock(CLOCK_THREAD_CPUTIME_ID) - usedBefore).count() / drawn);
}

Routine ScrollTables()
{
    GamesTablesTab& tabs = *UI_GamePanel::instance->createdGamesTablesTab;
    tabs.TablesTabClicked();
    co_await Scroll(ManyTables);
    co_await Scroll(FewTables);
    tabs.GamesTabCLicked();
}

} // namespace bench
