// The feed's share of the tour: its window holding the most lines it keeps, and a line pushed into it every 100 ms.

#include "Samples.h"
#include "Tour.h"
#include "messages/hub/SocialFeed.h"
#include "people/feed/social/SocialFeedList.h"
#include "people/feed/social/UI_SocialFeed.h"
#include "shell/UI_Manager.h"
#include "transport/session/NetworkManager.h"

namespace bench {
namespace {

constexpr int Pushes = 20;
constexpr Seconds Settling = 1s;

UI_SocialFeed& Window()
{
    return *qobject_cast<UI_SocialFeed*>(UI_Manager::Instance->GetWindow(WindowType::SocialFeed));
}

// From the push's arrival on the main thread to the end of the frame after it.
Routine TimePush()
{
    std::optional<Milliseconds> usedBefore;
    QObject counting;
    NetworkManager::OnSocialFeedEventHappened.Subscribe(&counting, [&](const nimbo::SocialFeedEventHappened&) {
        if (!usedBefore)
            usedBefore = ReadClock(CLOCK_THREAD_CPUTIME_ID);
    });
    Report(sample::FeedPushesWanted, 1);
    while (!usedBefore)
        co_await NextFrame();
    co_await NextFrame();
    Report(sample::FeedPush, (ReadClock(CLOCK_THREAD_CPUTIME_ID) - *usedBefore).count());
}

} // namespace

Routine TourFeed()
{
    UI_Manager::Instance->OpenWindow(WindowType::SocialFeed);
    co_await Wait(Settling);
    Report(sample::FeedPushesWanted, SocialFeedList::MaxRows);
    while (Window().feedsList->rowCount() < SocialFeedList::MaxRows)
        co_await NextFrame();
    co_await Wait(Settling);
    for (int push = 0; push < Pushes; ++push) {
        co_await TimePush();
        co_await Wait(0.1s);
    }
    Window().Back();
    UI_Manager::Instance->OnGamesTabBtnClicked();
    co_await Wait(Settling);
}

} // namespace bench
