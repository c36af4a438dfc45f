#pragma once

#include "appdriver/AppTest.h"
#include "messages/hub/Resources.h"
#include "progression/events/gift/UI_GiftEventMainPanel.h"
#include "shell/UI_Manager.h"
#include "standin/families/Gifts.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

// The player, friends in every state, and the stand-in's gift event, whose board the regulars fill.
struct GiftTest : AppTest {
    standin::Gifts& Gifts() { return standin::Gifts::Of(standIn); }

    int MakeFriend(const QString& nickname, nimbo::FriendshipState state = nimbo::FriendshipState::Accepted)
    {
        standin::Account& other = standIn.accounts.Create();
        other.Nickname = nickname;
        const int me = Player().ID;
        using enum nimbo::FriendshipState;
        // Who asks decides who is waited for. The other account asks for WaitingForMe, the player
        // otherwise; Accepted and Blocked build on that request, and WaitingForAnother stops at
        // it.
        if (state == WaitingForMe) {
            standIn.friendships.Ask(other.ID, me);
        } else {
            standIn.friendships.Ask(me, other.ID);
            if (state == Accepted)
                standIn.friendships.Accept(other.ID, me);
            if (state == Blocked)
                standIn.friendships.Block(me, other.ID);
        }
        return other.ID;
    }

    // Gifts that the player has had from somebody.
    void Receive(int count, int fromId = 9999)
    {
        // One record of today carries the whole count, so Receive(3) adds a single entry.
        Gifts().SentGifts.Edit().push_back({.EventID = Gifts().event.ID,
                                            .From = fromId,
                                            .To = Player().ID,
                                            .Day = Clock::Instance->UtcNow().date().toJulianDay(),
                                            .Count = count});
    }

    void Settle(Seconds span = 1s) { engine.Advance(span); }

    void TapAndSettle(const QString& path)
    {
        app.Tap(path);
        Settle();
    }

    void OpenEvent()
    {
        if (!IsInMainScene())
            EnterMainScene();
        TapAndSettle("giftEventItemInMenu");
    }

    void OpenFriends()
    {
        OpenEvent();
        TapAndSettle("friendsTab");
    }

    static UI_GiftEventMainPanel& Window() { return *UI_Manager::Instance->FindAll<UI_GiftEventMainPanel>().at(0); }

    // Empty when nothing is shown, so a missing toast fails the comparison, not the lookup.
    QString Toast() { return app.Shows("SnackbarItem") ? app.TextOf("SnackbarItem") : QString(); }

    int ClientGifts() const { return NetworkManager::ActiveUser->Resource->Gift; }
    int ClientCoins() const { return NetworkManager::ActiveUser->Resource->Coin; }
};
