#pragma once

#include "FriendsFixture.h"
#include "messages/hub/Groups.h"
#include "people/groups/GroupList.h"
#include "people/groups/GroupsInitilize.h"
#include "people/groups/GroupsManager.h"
#include "shell/reddots/RedDotManager.h"

// Counts the times that the list's rows are made anew.
struct Rebuilds {
    explicit Rebuilds(GroupList* list)
    {
        QObject::connect(list, &QAbstractItemModel::modelReset, &context, [this] { ++count; });
    }

    int count = 0;
    QObject context;
};

// The app's player among groups that the stand-in holds before the app starts.
struct GroupsTest : FriendsTest {
    // A private group of the admin, with the members who have accepted and those who are only invited.
    int MakeGroup(const QString& name, int adminId, std::vector<int> members = {}, std::vector<int> invited = {})
    {
        standin::Groups::Private& group = standIn.groups.Create(adminId, name, 1);
        for (const int member : members) {
            standIn.groups.Invite(group, member);
            standIn.groups.Accept(group, member);
        }
        for (const int invitation : invited)
            standIn.groups.Invite(group, invitation);
        return group.ID;
    }

    // The last text of the group's chat came so many days ago.
    void Chatted(int groupId, int daysAgo)
    {
        const nimbo::ShortUserInfo card = standin::CardOf(Player());
        standIn.channels.PutText(ChatManager::GetGroupChannelId(groupId), card, "hello",
                                 engine.clock.UtcNow().addDays(-daysAgo));
    }

    // Shows the groups sub-tab, from the friends sub-tab when the people window is open already.
    void OpenGroupsTab()
    {
        if (UI_Manager::Instance->IsWindowOpen(WindowType::Friends))
            app.Tap("UI_FriendsPanel/friendsTabBtn");
        else
            OpenPeople();
        app.Tap("groupsTabBtn");
        engine.Advance(1s);
    }

    QStringList GroupRows()
    {
        QStringList names;
        for (int i = 0; i < app.Count("groupButton"); ++i)
            names << app.Property(QString("groupButton[%1]").arg(i), "text").toString();
        return names;
    }

    static GroupsManager& Tab() { return *GroupsManager::instance; }
    static bool Dot(RedDotType type) { return RedDotManager::instance->IsRedDotActive(type); }
};
