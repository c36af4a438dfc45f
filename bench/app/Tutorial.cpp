// The tutorial's share of the tour: the friendly-match steps changed back and forth over a friend's chat, and the
// window hidden while a step waits.

#include "Samples.h"
#include "Tour.h"
#include "chat/manager/ChatManager.h"
#include "engine/SceneManager.h"
#include "lobby/tutorial/FriendlyMatchTutorialPhase.h"
#include "lobby/tutorial/TutorialManager.h"
#include "messages/hub/Players.h"
#include "transport/session/NetworkManager.h"
#include "ui/stage/Stage.h"

#include <QQuickWindow>

namespace bench {
namespace {

// The second of the chat part's friends, whose chat holds no history of the bench's.
constexpr int Friendship = 70'001;
constexpr int FriendId = 80'001;
constexpr int Changes = 10;
// Until the hole and the box have settled at their new places.
constexpr Seconds Moves = 0.6s;
constexpr Seconds Settling = 1s;

// From the call to the end of its first frame, then each frame drawn while the overlay moves to the new step.
Routine TimeStep(const std::function<void()>& change)
{
    const Milliseconds usedBefore = ReadClock(CLOCK_THREAD_CPUTIME_ID);
    change();
    DrawFrame();
    Report(sample::TutorialStep, (ReadClock(CLOCK_THREAD_CPUTIME_ID) - usedBefore).count());

    int drawn = 0;
    const QObject counting;
    QObject::connect(&Stage::Instance->Window(), &QQuickWindow::frameSwapped, &counting, [&drawn] { ++drawn; });
    const Milliseconds movingBefore = ReadClock(CLOCK_THREAD_CPUTIME_ID);
    co_await Wait(Moves);
    Report(sample::TutorialStepFrame, (ReadClock(CLOCK_THREAD_CPUTIME_ID) - movingBefore).count() / std::max(drawn, 1));
}

} // namespace

Routine TourTutorial()
{
    auto& user = NetworkManager::ActiveUser;
    const bool ended = user->FriendlyMatchTutorialEnded;
    user.Edit().FriendlyMatchTutorialEnded = false;
    const int channel = ChatManager::GetFriendsChannelId(Friendship);
    ChatManager::instance->StartChatFromFriends(Friendship, FriendId, "Bench", 0, "Bench", nullptr);
    co_await Wait(Settling);
    // The chat starts the phase when its suggest-game button can be pressed; else it starts here.
    TutorialManager& tutorial = *TutorialManager::instance;
    if (!tutorial.IsInTutorial())
        tutorial.StartFriendlyMatchPhase();
    co_await Wait(Settling);

    for (int change = 0; change < Changes; ++change) {
        co_await TimeStep([&tutorial] { tutorial.SuggestGameClicked(); });
        co_await TimeStep([&tutorial] { tutorial.StartFriendlyMatchPhase(); });
    }
    co_await TimeHidden(sample::TutorialHiddenUse);

    // Put away unfinished, so that nothing goes to the hub.
    SceneManager::Instance->ActiveScene()->FindAll<FriendlyMatchTutorialPhase>().front()->ClosePlanel(false);
    user.Edit().FriendlyMatchTutorialEnded = ended;
    ChatManager::instance->ExitChatPanel(channel);
    co_await Wait(Settling);
}

} // namespace bench
