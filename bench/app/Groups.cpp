// The groups' share of the tour: the groups tab opened with many public and private groups, a refresh that returns
// the same groups, and a group's games tab held open on many rooms.

#include "Samples.h"
#include "Tour.h"
#include "messages/hub/Configuration.h"
#include "people/groups/GroupList.h"
#include "people/groups/GroupsManager.h"
#include "people/groups/page/GroupPageWindows.h"
#include "shell/UI_Manager.h"
#include "shell/requests/Request.h"
#include "transport/session/NetworkManager.h"

namespace bench {
namespace {

constexpr Seconds Settling = 1s;
constexpr int Rows = ManyPublicGroups + ManyPrivateGroups;

// Asks the stand-in for the many groups, and the hub for the list again, until it holds them. The groups tab hears
// nothing of these replies.
Routine HaveManyGroups()
{
    Report(sample::GroupsWanted, 1);
    std::optional<int> listed;
    QObject asking;
    while (listed != ManyPrivateGroups) {
        listed.reset();
        bool replied = false;
        Request(&asking, NetworkManager::GetGroups)
            .Finally([&replied] { replied = true; })
            .Then([&listed](const nimbo::GetGroupsRes& reply) { listed = int(reply.Groups.size()); });
        while (!replied)
            co_await NextFrame();
        if (listed != ManyPrivateGroups)
            co_await Wait(0.3s);
    }
}

// From the call to the frame after the groups' reply: each showing of the tab asks for them. The main thread is idle
// while it waits. The tab tells of its loading once as it asks and once as the reply comes.
Routine TimeReply(std::function<void()> ask, const QByteArray& sample)
{
    GroupsManager& groups = *GroupsManager::instance;
    int told = 0;
    const QObject watching;
    QObject::connect(&groups, &GroupsManager::loadingChanged, &watching, [&told] { ++told; });
    const Milliseconds usedBefore = ReadClock(CLOCK_THREAD_CPUTIME_ID);
    ask();
    DrawFrame();
    while (told < 2 || groups.groupItemsParent->Count() != Rows)
        co_await NextFrame();
    co_await NextFrame();
    Report(sample, (ReadClock(CLOCK_THREAD_CPUTIME_ID) - usedBefore).count());
}

// The whole process's share of a core over two waits for the rooms.
Routine TimeShare(const QByteArray& sample)
{
    const Milliseconds since = ReadClock();
    const Milliseconds usedBefore = ReadClock(CLOCK_PROCESS_CPUTIME_ID);
    co_await Wait(2 * Seconds(NetworkManager::Configs->Configs->GetGroupOpenRoomsDelay));
    Report(sample, 100 * (ReadClock(CLOCK_PROCESS_CPUTIME_ID) - usedBefore) / (ReadClock() - since));
}

// A public group's page held open on its chat tab, and then on its games tab from the frame after the first reply of
// rooms, so including the handling of the two replies within. The window draws all the time beneath, for the lobby's
// own animations, which the chat tab's share gives.
Routine TimeGamesTab()
{
    GroupsManager::instance->GroupClicked(0);
    co_await Wait(Settling);
    co_await TimeShare(sample::GroupChatTabUse);
    const Window_GroupsSelected& page = *Window_GroupsSelected::instance;
    GroupsManager::instance->GamesTabClicked();
    while (page.RoomItems().size() != ManyGroupRooms)
        co_await NextFrame();
    co_await NextFrame();
    co_await TimeShare(sample::GroupRoomsUse);
    UI_Manager::Instance->CloseWindow(WindowType::GroupsSelected);
}

} // namespace

Routine TourGroups()
{
    co_await HaveManyGroups();
    co_await Wait(Settling);
    co_await TimeReply([] { UI_Manager::Instance->OpenGroupsTab(); }, sample::GroupsFirstOpening);
    co_await Wait(Settling);
    UI_Manager::Instance->CloseWindow(WindowType::Friends);
    co_await Wait(Settling);
    co_await TimeReply([] { UI_Manager::Instance->OpenGroupsTab(); }, sample::GroupsLaterOpening);
    co_await Wait(Settling);

    // A refresh with the tab shown, which should keep every row.
    int made = 0;
    const QObject counting;
    GroupList& rows = *GroupsManager::instance->groupItemsParent;
    QObject::connect(&rows, &GroupList::modelReset, &counting, [&] { made += rows.Count(); });
    QObject::connect(&rows, &GroupList::rowsInserted, &counting,
                     [&](const QModelIndex&, int first, int last) { made += last - first + 1; });
    co_await TimeReply([] { GroupsManager::instance->RefreshGroups(); }, sample::GroupsRefresh);
    Report(sample::GroupsRefreshRows, made);
    co_await Wait(Settling);

    co_await TimeGamesTab();
    UI_Manager::Instance->CloseWindow(WindowType::Friends);
    Report(sample::GroupsWanted, 0);
    UI_Manager::Instance->OnGamesTabBtnClicked();
    co_await Wait(Settling);
}

} // namespace bench
