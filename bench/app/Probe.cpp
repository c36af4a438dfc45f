// Linked with the app's own main(), which knows nothing of it. It watches the app start, and then plays the player.

#include "Samples.h"
#include "Tour.h"
#include "Watch.h"
#include "engine/SceneManager.h"
#include "lobby/home/UI_GamePanel.h"
#include "shell/startup/StartCover.h"
#include "ui/stage/Stage.h"

#include <QCoreApplication>

namespace bench {
namespace {

// For the lobby's replies and pictures to arrive.
constexpr Seconds SettlingTime = 1s;

// The view can already be visible beneath the start cover, so the lobby counts as shown only once
// the cover is inactive too. The scene must hold a StartCover, as front() takes the first one
// found.
bool ShowsLobby()
{
    const UI_GamePanel* lobby = UI_GamePanel::instance;
    return lobby && lobby->View() && lobby->View()->isVisible()
           && !SceneManager::Instance->ActiveScene()->FindAll<StartCover>().front()->IsActiveSelf();
}

// One run takes one branch: the variables are tested in this order and the first one set wins.
// With none set, only the resident memory is reported before the finish.
Routine VisitLobby()
{
    co_await Wait(SettlingTime);
    ReportResidentMemory();
    if (qEnvironmentVariableIsSet(TourVariable)) {
        // The friends first, so that their memory is counted against the lobby's alone, and hiding after them.
        co_await TourFriends();
        co_await StayHidden();
        co_await OpenWindows();
        co_await OpenOwnProfile();
        co_await ScrollTables();
        co_await ScrollCosmetics();
        co_await ScrollBoards();
        co_await TourChat();
        co_await TourTutorial();
        co_await TourFeed();
        co_await TourGroups();
        co_await OpenInnerWindows();
        co_await TimeReplies();
        co_await OpenWindowsWithPages();
    } else if (qEnvironmentVariableIsSet(LiveChatVariable)) {
        co_await StayHiddenWithLiveChat();
    } else if (qEnvironmentVariableIsSet(ReopeningVariable)) {
        co_await ReopenWindows();
    } else if (qEnvironmentVariableIsSet(ShopAndEventsVariable)) {
        co_await TourShopAndEvents();
    } else if (qEnvironmentVariableIsSet(GamesVariable)) {
        co_await PlayGames();
    }
    Finish();
}

class Probe final : public QObject {
public:
    using QObject::QObject;

private:
    // Installed on the application, it sees events from before the stage exists, hence the test of
    // the instance. It returns false so that each event still reaches its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && Stage::Instance && watched == &Stage::Instance->Window()) {
            // TimeHidden hides and shows the window again; a filter still in place would then
            // connect OnFrame a second time.
            qApp->removeEventFilter(this);
            WatchFirstFrame(Stage::Instance->Window(), [] {});
            connect(&Stage::Instance->Window(), &QQuickWindow::frameSwapped, this, &Probe::OnFrame);
        }
        return false;
    }

    void OnFrame()
    {
        // The flag is exchanged only once a scene is active, so the first such frame is reported
        // and later ones are not.
        if (SceneManager::Instance->ActiveScene() && !std::exchange(m_showedScene, true))
            Report(sample::LoadingFrame, ReadClock().count());
        if (!ShowsLobby())
            return;
        Report(sample::LobbyFrame, ReadClock().count());
        // Without this, the next frame would start a second visit alongside the first.
        Stage::Instance->Window().disconnect(this);
        StartRoutine(this, VisitLobby());
    }

    bool m_showedScene = false;
};

void InstallProbe()
{
    qApp->installEventFilter(new Probe(qApp));
}

// Qt calls this while the application object is constructed, so qApp is set and no window has been
// shown yet.
Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

} // namespace
} // namespace bench
