/*
 * Draws the groups tab full and empty, and the banner of an invitation. Own, Other and GoOnline
 * fill standIn with groups, accounts and visitors before OpenGroups enters the main scene. The
 * banner test works the other way round: it enters first and then pushes the event to the running
 * app.
 */
#include "Screens.h"
#include "appdriver/AppTest.h"
#include "chat/manager/ChatManager.h"
#include "messages/hub/Groups.h"
#include "shell/UI_Manager.h"
#include "standin/ScriptedChatClient.h"
#include "standin/ScriptedClient.h"

using namespace nimbo;

namespace {

struct GroupsScreens : AppTest {
    void OpenGroups()
    {
        EnterMainScene();
        app.Tap("friendsTabBtn");
        engine.Advance(1s);
        app.Tap("groupsTabBtn");
        engine.Advance(2s);
    }

    // A group of the player's that has had a chat so many minutes ago, or none.
    int Own(const QString& name, int icon, int adminId, std::optional<int> minutesAgo = std::nullopt)
    {
        standin::Groups::Private& group = standIn.groups.Create(adminId, name, icon);
        // In somebody else's group the player has to be invited and accept. When the player is the
        // admin, this step is skipped.
        if (adminId != Player().ID) {
            standIn.groups.Invite(group, Player().ID);
            standIn.groups.Accept(group, Player().ID);
        }
        // Without a value no message is written at all, whereas 0 would still write one, dated
        // now. A value of 30 dates it 1800 seconds back. The player is the sender even in Sara's
        // group.
        if (minutesAgo)
            standIn.channels.PutText(ChatManager::GetGroupChannelId(group.ID), standin::CardOf(Player()),
                                     QString::fromUtf8("سلام!"), Clock::Instance->UtcNow().addSecs(-60 * *minutesAgo));
        return group.ID;
    }

    // A player with a live connection in the public group's chat.
    void GoOnline(int publicGroupId, const QString& deviceId)
    {
        // hubClient refers to an element of online. It stays valid through this method because the
        // next line adds to chats, not to online.
        auto& hubClient = online.emplace_back(std::make_unique<standin::ScriptedClient>(standIn, deviceId));
        auto& chatClient = chats.emplace_back(std::make_unique<standin::ScriptedChatClient>(standIn));
        chatClient->Join(ChatManager::GetPublicGroupChannelId(publicGroupId),
                         standin::CardOf(*standIn.accounts.Find(hubClient->User().ID)));
    }

    // Both lists keep their clients until the test ends. Clients held only by GoOnline would be
    // destroyed on its return, before the tab is drawn.
    std::vector<std::unique_ptr<standin::ScriptedClient>> online;
    std::vector<std::unique_ptr<standin::ScriptedChatClient>> chats;

    int Other(const QString& nickname)
    {
        standin::Account& other = standIn.accounts.Create();
        other.Nickname = nickname;
        return other.ID;
    }
};

} // namespace

// The public groups with their online counts, the own groups by their chats, one locked without VIP, and the count of
// the invitations.
TEST_F(GroupsScreens, Groups)
{
    Player().InviteCode = "PIM4821";
    // The player is the admin of three of the four groups below, one more than this limit.
    standIn.configs.NormalAccountLimits.Edit().MaxGroupCount = 2;
    const int sara = Other(QString::fromUtf8("سارا"));
    Own(QString::fromUtf8("باشگاه شطرنج"), 1, Player().ID, 5);
    Own("Night owls", 3, sara, 30);
    Own(QString::fromUtf8("دوستای دانشگاه"), 2, Player().ID);
    Own("Weekend dice", 4, Player().ID);
    standIn.groups.Invite(standIn.groups.Create(sara, "Puzzle fans", 2), Player().ID);
    // Three visitors join public group 1, with the device IDs visitor-0 to visitor-2.
    for (int i = 0; i < 3; ++i)
        GoOnline(1, QString("visitor-%1").arg(i));
    OpenGroups();
    DrawScreens(app, "people-groups");
}

TEST_F(GroupsScreens, NoGroups)
{
    // Cleared before the main scene is entered. The test makes no private group either, so both
    // kinds are absent.
    standIn.groups.publicGroups.clear();
    OpenGroups();
    DrawScreens(app, "people-groups-empty");
}

TEST_F(GroupsScreens, InvitationBanner)
{
    EnterMainScene();
    engine.Advance(1s);
    // Status is left at its default here, and the banner is drawn a second after the push without
    // being closed.
    hub.PushTo(Player().ID,
               GroupStatusChangedPersonalEvent{.GroupID = 77, .GroupName = QString::fromUtf8("باشگاه شطرنج")});
    engine.Advance(1s);
    DrawScreens(app, "group-invitation-banner");
}
