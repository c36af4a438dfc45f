#pragma once

#include "appdriver/AppTest.h"
#include "chat/manager/ChatManager.h"
#include "messages/hub/Friends.h"
#include "people/friends/FriendsManager.h"
#include "shell/UI_Manager.h"
#include "standin/ScriptedClient.h"
#include "ui/text/Texts.h"

#include <QJsonDocument>
#include <QJsonObject>

// The app's player with other players around: accounts of their own, with user names and push tokens, and friendships
// made in the stand-in before the app starts.
struct FriendsTest : AppTest {
    int MakePlayer(const QString& nickname)
    {
        standin::Account& other = standIn.accounts.Create();
        other.Nickname = nickname;
        other.Username = nickname.toLower();
        other.IsVerified = true;
        other.FirebaseToken = nickname.toLower() + "-token";
        return other.ID;
    }

    // A second device that the test speaks for, registered under the user name.
    std::unique_ptr<standin::ScriptedClient> Connect(const QString& nickname)
    {
        auto client = std::make_unique<standin::ScriptedClient>(standIn, nickname + "-device");
        standin::Account& account = *standIn.accounts.Find(client->User().ID);
        account.Nickname = nickname;
        account.Username = nickname.toLower();
        account.IsVerified = true;
        account.FirebaseToken = nickname.toLower() + "-token";
        return client;
    }

    // The friendship as the app's player sees it.
    int Befriend(int otherId, nimbo::FriendshipState state = nimbo::FriendshipState::Accepted)
    {
        const int me = Player().ID;
        using enum nimbo::FriendshipState;
        if (state == WaitingForMe) {
            standIn.friendships.Ask(otherId, me);
        } else {
            standIn.friendships.Ask(me, otherId);
            if (state == Accepted)
                standIn.friendships.Accept(otherId, me);
            if (state == Blocked)
                standIn.friendships.Block(me, otherId);
        }
        return standIn.friendships.Find(me, otherId)->FriendshipID;
    }

    void OpenPeople()
    {
        app.Tap("friendsTabBtn");
        engine.Advance(1s);
    }

    QStringList FriendRows()
    {
        QStringList names;
        for (int i = 0; i < app.Count("friendButton"); ++i)
            names << app.Property(QString("friendButton[%1]").arg(i), "text").toString();
        return names;
    }

    // The push messages sent to other players, each as its token, place and code.
    QStringList PushesSent() const
    {
        QStringList sent;
        for (const standin::WebRequest& post : standIn.web.Received("/fcm/send")) {
            const QJsonObject message = QJsonDocument::fromJson(post.body).object();
            const QJsonObject data = message["data"].toObject();
            sent
                << QString("%1 %2 %3").arg(message["to"].toString(), data["place"].toString(), data["code"].toString());
        }
        return sent;
    }

    static FriendsManager& Model() { return *FriendsManager::instance; }
};
