// The leaderboard window's share of the tour: a flick through the middle of a weekly board of 1,000 rows, against one
// through a board of 20, both as the stand-in serves them.

#include "Samples.h"
#include "Tour.h"
#include "lobby/game/GameController.h"
#include "progression/leaderboards/LeaderboardItemsPanel.h"
#include "progression/leaderboards/LeaderboardPanel.h"
#include "shell/UI_Manager.h"
#include "transport/storage/DataPersistanceUtility.h"

#include <QQuickItem>

namespace bench {
namespace {

constexpr int BoardGameId = 2;
constexpr int Frames = 60;
constexpr qreal LongestStep = 100;
constexpr Seconds Settling = 0.5s;

LeaderboardPanel& Window()
{
    return *qobject_cast<LeaderboardPanel*>(UI_Manager::Instance->GetWindow(WindowType::Leaderboard));
}

int ShownRows()
{
    const LeaderboardModel& board = *Window().WeeklyPanel()->Board();
    return board.rowCount({}) + int(board.Podium().size());
}

// Opens the window on the game's weekly board, asked of the stand-in anew, until it shows so many rows.
Routine OpenBoard(int rows)
{
    Report(sample::BoardRowsWanted, rows);
    const auto game = GameController::GetGameDataByGameId(BoardGameId);
    for (;;) {
        UI_Manager::Instance->OpenWindow(WindowType::Leaderboard, {game, game->FirstRoomType()->ID, false});
        while (Window().WeeklyPanel()->IsInRequest())
            co_await Wait(0.05s);
        co_await Wait(Settling);
        if (ShownRows() == rows)
            co_return;
        // A reply kept from before the wish: forgotten, so that the next opening asks again.
        DataPersistanceUtility::DeletePreferencesData(Window().WeeklyPanel()->Wanted().StorageKey());
        UI_Manager::Instance->CloseWindow(WindowType::Leaderboard);
        co_await Wait(0.1s);
    }
}

QQuickItem& List()
{
    return *Window().View()->findChild<QQuickItem*>("periodBoard");
}

qreal Length()
{
    const QQuickItem& list = List();
    return list.property("contentHeight").toReal() - list.height();
}

// Through the middle of the board.
Routine Scroll(int rows, qreal step)
{
    QQuickItem& list = List();
    const qreal start = list.property("originY").toReal() + (Length() - Frames * step) / 2;
    co_await TimeFlick(list, start, step, Frames, sample::BoardScrollFrame + QByteArray::number(rows));
    UI_Manager::Instance->CloseWindow(WindowType::Leaderboard);
    co_await Wait(Settling);
}

} // namespace

// The few rows first, so that both flicks take the step that the shorter board allows.
Routine ScrollBoards()
{
    co_await OpenBoard(FewBoardRows);
    const qreal step = std::min(LongestStep, Length() / (Frames + 2));
    co_await Scroll(FewBoardRows, step);
    co_await OpenBoard(ManyBoardRows);
    co_await Scroll(ManyBoardRows, step);
    // The stand-in's own boards again.
    Report(sample::BoardRowsWanted, 0);
}

} // namespace bench
