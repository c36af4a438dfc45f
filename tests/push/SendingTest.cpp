#include "appdriver/AppTest.h"
#include "shell/UI_Manager.h"
#include "shell/push/FirebaseManager.h"
#include "shell/push/PushNotifManager.h"

#include <QJsonDocument>

using enum PushNotifOnClickPlace;

namespace {

class PushSending : public AppTest {
protected:
    PushSending()
    {
        app.usesPushMailbox = true;
        // The setting is a bare host and port. The leading slashes make QUrl read it as such
        // instead of taking the host for a scheme.
        const QUrl mailbox("//" + standIn.settings["PushMailbox"].toString());
        m_friend.connectToHost(mailbox.host(), static_cast<quint16>(mailbox.port()));
        // The mailbox answers this first line with a line of JSON that holds the token.
        m_friend.write("a friend's secret\n");
        friendToken = ReadFriendsMail()["token"].toString();
    }

    // Reads one line of JSON. Without mail the line is empty, parsing fails and the result is an
    // empty object, which is how a test sees that nothing came.
    QJsonObject ReadFriendsMail()
    {
        engine.Settle();
        return QJsonDocument::fromJson(m_friend.readLine()).object();
    }

    void Send(const QString& token, const QString& content = "Hello")
    {
        PushNotifManager::instance->NewNotif("دوست جدید", content, token, {FriendChat, -58});
        engine.Settle();
    }

    std::vector<standin::WebRequest> Posts() const { return standIn.web.Received("/fcm/send"); }

    QString friendToken;

private:
    QTcpSocket m_friend;
};

TEST_F(PushSending, APushReachesTheFriendsMailboxAsWritten)
{
    const QString key = standIn.settings["PushServerKey"].toString();
    // Quotes, a backslash and a line break all need escaping in JSON, and have to come out
    // unchanged at the other end.
    const QString content = "User \"A\\B\"\nsays hi";
    EnterMainScene();

    Send(friendToken, content);

    // Has to stop the test on failure, as front() of an empty vector is undefined.
    ASSERT_EQ(Posts().size(), 1);
    const standin::WebRequest post = Posts().front();
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.headers["content-type"], "application/json");
    EXPECT_EQ(post.headers["authorization"], "key=" + key);
    // Compared as text, so the order of the keys counts too. Place and code travel as strings.
    EXPECT_EQ(QString(post.body), R"({"to":")" + friendToken
                                      + R"(","notification":{"body":"User \"A\\B\"\nsays hi",)"
                                        R"("title":"دوست جدید","sound":"notif","android_channel_id":"pimora"},)"
                                        R"("data":{"place":"1","code":"-58"}})");
    EXPECT_EQ(platform::PushMessage::FromJson(ReadFriendsMail()).notification.value().body, content);
    EXPECT_EQ(UI_Manager::pushNotifAction, std::nullopt);

    EXPECT_TRUE(engine.Logged(">>>OK"));
    for (const QString& secret : {key, friendToken, FirebaseManager::instance->CurrentToken})
        EXPECT_FALSE(engine.Logged(secret));
}

TEST_F(PushSending, NothingGoesToAPlayerWithoutATokenOrToOneself)
{
    EnterMainScene();
    const QString own = Player().FirebaseToken;
    ASSERT_FALSE(own.isEmpty());

    // A null and an empty QString compare equal but are different states, so both are tried.
    for (const QString& token : {QString(), QString(""), own})
        Send(token);

    EXPECT_TRUE(Posts().empty());
}

TEST_F(PushSending, ARefusedPostIsLoggedAndNotTriedAgain)
{
    app.settings["PushServerKey"] = "a-stale-key";
    EnterMainScene();

    Send(friendToken);
    // Leaves ample simulated time for a second attempt to show itself.
    engine.Advance(60s);

    EXPECT_EQ(Posts().size(), 1);
    EXPECT_TRUE(ReadFriendsMail().isEmpty());
    EXPECT_TRUE(engine.Logged("XXXXXXXXXXXXXXXX HTTP status 401"));
    EXPECT_FALSE(engine.Logged("a-stale-key"));
}

TEST_F(PushSending, APushWaitsInTheMailboxUntilItsDeviceStarts)
{
    EnterMainScene();
    const QString token = Player().FirebaseToken;
    // The app now runs away from its mailbox, so the push has to wait there. It is sent at all
    // only if the token no longer counts as the app's own.
    app.usesPushMailbox = false;
    EnterMainScene();
    Send(token);

    app.usesPushMailbox = true;
    // The action must be there from the start itself, before the player is authenticated.
    hub.Hold<nimbo::AuthenticateReq>();
    StartApp();

    EXPECT_EQ(UI_Manager::pushNotifAction, PushNotifAction(FriendChat, -58));
    EXPECT_TRUE(engine.Logged("title: دوست جدید"));
}

} // namespace
