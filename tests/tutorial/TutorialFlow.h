#pragma once

#include "appdriver/AppTest.h"
#include "shell/Ports.h"
#include "transport/storage/DataPersistanceUtility.h"
#include "ui/stage/Stage.h"

// The whole app against the stand-in, looked at as a phase's coach marks show it.
struct TutorialFlow : AppTest {
    // The stand-in's level that opens the public groups.
    static constexpr int GroupsLevel = 3;

    static bool IsRunning() { return shell::tutorial->IsInTutorial(); }

    // The phase's hole is shown over the control, and not over much more.
    bool Overlays(const QString& phase, const QString& control)
    {
        const QQuickItem* hole = app.Find(phase + "/mask");
        const QQuickItem* item = app.Find(control);
        if (!hole || !item || !app.Shows(phase + "/mask") || !app.Shows(control))
            return false;
        const QQuickItem* canvas = &Stage::Instance->Canvas();
        const QRectF place = item->mapRectToItem(canvas, item->boundingRect());
        const QRectF cut = hole->mapRectToItem(canvas, hole->boundingRect());
        return !place.isEmpty() && cut.contains(place.center()) && cut.width() < 2 * place.width() + 100;
    }

    // A verified player who is the signed-in player's friend.
    void AddFriend(const QString& nickname)
    {
        standin::Account& friendAccount = standIn.accounts.Create();
        friendAccount.Nickname = nickname;
        friendAccount.IsVerified = true;
        standIn.friendships.Ask(Player().ID, friendAccount.ID);
        standIn.friendships.Accept(friendAccount.ID, Player().ID);
    }

    // From the lobby, the people window's groups tab.
    void OpenGroupsTab()
    {
        app.Tap("Footer/friendsTabBtn");
        engine.Advance(1s);
        app.Tap("groupsTabBtn");
        engine.Advance(1s);
    }

    // The phase's own mark of having ended, by its name.
    static bool IsStored(const QString& phase)
    {
        return DataPersistanceUtility::LoadDataFromPreferences<bool>("FinishedTutPhase_" + phase);
    }
};
