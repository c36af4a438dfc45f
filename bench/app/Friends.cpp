// The friends' share of the tour: the people window opened with 1,000 friends, a status reply for all of them with
// the reordering that follows, a flick through them against one through 20, and the memory held afterwards.

#include "Samples.h"
#include "Tour.h"
#include "Watch.h"
#include "people/friends/FriendsManager.h"
#include "people/friends/FriendsUiManager.h"
#include "people/friends/UI_FriendsPanel.h"
#include "shell/UI_Manager.h"
#include "ui/stage/Stage.h"

#include <QCoreApplication>
#include <QQuickItem>

namespace bench {
namespace {

constexpr int Frames = 60;
constexpr qreal LongestStep = 100;
constexpr Seconds Settling = 1s;

UI_FriendsPanel* Window()
{
    return qobject_cast<UI_FriendsPanel*>(UI_Manager::Instance->GetWindow(WindowType::Friends));
}

void DrawFrame()
{
    QCoreApplication::sendPostedEvents();
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&Stage::Instance->Window(), &update);
}

// From the call to the end of its first frame, as the other windows are timed.
Routine TimeOpening(const QByteArray& sample)
{
    const Milliseconds usedBefore = ReadClock(CLOCK_THREAD_CPUTIME_ID);
    UI_Manager::Instance->OpenWindow(WindowType::Friends);
    DrawFrame();
    Report(sample, (ReadClock(CLOCK_THREAD_CPUTIME_ID) - usedBefore).count());
    co_await Wait(Settling);
}

// From the request to the frame after the reply has been applied, which ends by scrolling to the top. The main thread
// is idle while it waits.
Routine TimeStatusReply()
{
    bool applied = false;
    const QObject watching;
    QObject::connect(Window()->friendsTab, &FriendsUiManager::scrollToTopChanged, &watching,
                     [&applied] { applied = true; });
    const Milliseconds usedBefore = ReadClock(CLOCK_THREAD_CPUTIME_ID);
    FriendsManager::instance->SendGetFriendsStatus();
    while (!applied)
        co_await NextFrame();
    co_await NextFrame();
    Report(sample::FriendsStatus, (ReadClock(CLOCK_THREAD_CPUTIME_ID) - usedBefore).count());
}

QQuickItem& List()
{
    return *Window()->friendsTab->View()->findChild<QQuickItem*>("friendsListItemsParent");
}

// Through the middle of the list, by a step that the list of the few friends also allows.
Routine Scroll(int friends, qreal step)
{
    QQuickItem& list = List();
    co_await Wait(0.2s);
    const qreal length = list.property("contentHeight").toReal() - list.height();
    const qreal start = list.property("originY").toReal() + (length - Frames * step) / 2;
    co_await TimeFlick(list, start, step, Frames, sample::FriendsScrollFrame + QByteArray::number(friends));
}

} // namespace

Routine HaveFriends(int count)
{
    Report(sample::FriendsWanted, count);
    FriendsManager& model = *FriendsManager::instance;
    while (!model.AcceptedFriends() || std::ssize(*model.AcceptedFriends()) != count) {
        model.SendGetFriends();
        co_await Wait(0.3s);
    }
}

// The many friends come first, so that the first opening is the window's first.
Routine TourFriends()
{
    co_await HaveFriends(ManyFriends);
    co_await Wait(Settling);
    co_await TimeOpening(sample::FriendsFirstOpening);
    UI_Manager::Instance->CloseWindow(WindowType::Friends);
    co_await Wait(Settling);
    co_await TimeOpening(sample::FriendsLaterOpening);
    // The list again, in the server's order, so that the status reply has the rows to reorder.
    FriendsManager::instance->SendGetFriends();
    co_await Wait(Settling);
    co_await TimeStatusReply();
    const QQuickItem& list = List();
    const qreal fewLength = list.property("contentHeight").toReal() * FewFriends / ManyFriends - list.height();
    const qreal step = std::min(LongestStep, fewLength / (Frames + 2));
    co_await Scroll(ManyFriends, step);
    UI_Manager::Instance->CloseWindow(WindowType::Friends);
    co_await Wait(Settling);
    Report(sample::FriendsResident, ResidentMiB());

    co_await HaveFriends(FewFriends);
    UI_Manager::Instance->OpenWindow(WindowType::Friends);
    co_await Scroll(FewFriends, step);
    UI_Manager::Instance->CloseWindow(WindowType::Friends);
    UI_Manager::Instance->OnGamesTabBtnClicked();
    co_await Wait(Settling);
}

} // namespace bench
