/*
 * Checks the calls that game code makes on the hub against the messages that cross the wire.
 * Requests are compared byte for byte with a frame built from the expected message, replies are
 * sent back to see which callback runs, and pushes are sent to see which event fires. Requests go
 * through the fixture's current connection, so a test opens one before making them.
 */
#include "PeerFixture.h"

#include "messages/hub/Account.h"
#include "messages/hub/Friends.h"
#include "messages/hub/Groups.h"
#include "messages/hub/Missions.h"
#include "messages/hub/Profile.h"
#include "messages/hub/Resources.h"
#include "messages/hub/Rooms.h"
#include "messages/hub/Session.h"
#include "messages/hub/SocialFeed.h"
#include "messages/hub/Support.h"
#include "platform/Device.h"

#include <QTemporaryDir>

using namespace nimbo;
using testing::ElementsAre, testing::IsEmpty;
using namespace Kestra::Common;

namespace {

class Hub : public PeerFixture {
protected:
    // The request that the last call sent must be exactly this one.
    void ExpectSent(const Union<Message>& request)
    {
        // m_sent keeps pace with the connection's own numbering, which starts at 1. Every request
        // of a test must therefore be checked here, in order and on one connection: after a
        // skipped request, or a second Open, the expected number would no longer match. Hex text
        // makes a mismatch readable.
        EXPECT_EQ(HubReceives().toHex().toStdString(), Frame(++m_sent, request).toHex().toStdString())
            << wire::CaseName(request).toStdString();
    }

    // Sends a default message under number 0 and expects just its own type name. Subscriptions
    // from earlier calls stay in place, so a push that also reached one of those events would show
    // up as an extra entry.
    template <class T>
    void ExpectRelayed(Event<T>& event)
    {
        heard.clear();
        event.Subscribe(this, [this](const T&) { heard.push_back(typeid(T).name()); });
        HubSends(Frame(0, T{}));
        EXPECT_THAT(heard, ElementsAre(typeid(T).name()));
    }

    // The suffix tells a failure callback apart from a reply callback that was given null, which
    // Noting records as "null".
    Callback<> NotingFailure(const std::string& name)
    {
        return {this, [this, name] { heard.push_back(name + " failed"); }};
    }

    // Must stay above device, which is built from this folder's path.
    QTemporaryDir folder;
    platform::Device device{platform::Profile(folder.path())};

private:
    int m_sent = 0;
};

TEST_F(Hub, TheChainSaysWhoTheClientIs)
{
    Open();

    // An id beyond 32 bits, so cutting it down anywhere on the way would change the frame.
    _connection->LoginUser(1LL << 40, "key", {}, {});
    ExpectSent(LoginArgs{{{}, "1.0.0", Platform::Bazaar, ExtraInfo{}, Languages::FA}, 1LL << 40, "key"});
    _connection->VersionCheck({}, {});
    ExpectSent(VersionCheckReq{{}, Markets::Myket, 1050});
    // The argument is a suffix to the device identifier, not a replacement for it.
    _connection->AuthenticateUser("-2", {}, {});
    ExpectSent(AuthenticateReq{{},
                               device.UniqueIdentifier() + "-2",
                               Markets::Myket,
                               1050,
                               device.Name(),
                               device.Model(),
                               device.OperatingSystem()});
}

TEST_F(Hub, ANullReplyFailsOnlyTheStepsThatNeedItsContent)
{
    Open();
    // Runs twice on the same connection, so its five requests are numbered 1 to 5 and then 6 to
    // 10, which the replies below must match.
    const auto sendChain = [this] {
        const auto registered
            = [this](std::int64_t id, const Text& key) { heard.push_back(std::to_string(id) + key.toStdString()); };
        // Registration hands over the id and the key as separate values, not the reply, so 77 and
        // "key" are noted as "77key".
        _connection->RegisterUser({this, registered}, NotingFailure("register"));
        _connection->LoginUser(1, "key", Noting<LoginRes>("login"), NotingFailure("login"));
        _connection->VersionCheck(Noting<VersionCheckRes>("version"), NotingFailure("version"));
        _connection->AuthenticateUser({}, Noting<AuthenticateRes>("user"), NotingFailure("user"));
        _connection->GetGameConfigs(Noting<GetGameConfigsRes>("configs"), NotingFailure("configs"));
        engine.Settle();
    };

    sendChain();
    for (int id = 1; id <= 5; ++id)
        HubSends(Frame(-id, nullptr));
    // Login and authentication pass the null on as a reply, while the other three take their
    // failure path. The exchange empties the list for the second round.
    EXPECT_THAT(std::exchange(heard, {}),
                ElementsAre("register failed", "login null", "version failed", "user null", "configs failed"));

    sendChain();
    HubSends(Frame(-6, RegisterRes{.UserId = 77, .AuthKey = "key"}) + Frame(-7, LoginRes{})
             + Frame(-8, VersionCheckRes{}) + Frame(-9, AuthenticateRes{}) + Frame(-10, GetGameConfigsRes{}));
    EXPECT_THAT(heard, ElementsAre("77key", "login", "version", "user", "configs"));
}

TEST_F(Hub, RequestsThatAddConstantsOrRenameSendTheRightFields)
{
    CostInfo cost;
    cost.Coin = 50;
    // Pairs each call with the message it must produce; the calls are only stored here and run
    // once the connection is open. Differing numbers expose swapped fields: CreateRoom is given 2,
    // 3, 4, 5 and must send them as 3, 2, 5, 4. Joining with a null room leaves the room and game
    // fields at their defaults.
    const std::pair<std::function<void()>, Union<Message>> rows[]{
        {[] { VerifiyRegisterToken("0912", 4, "inv", {}); },
         RegisterAccountReq{.Phone = "0912", .Token = 4, .InviteCode = "inv"}},
        {[] { RegisterWithUserPassword("me", "pw", "inv", {}); },
         RegisterAccountReq{{}, RegistrationType::UsernamePassword, {}, 0, "me", "pw", "inv"}},
        {[] { RegisterWithGoogle("dev", "mail", {}); }, GoogleSignInReq{.Email = "mail", .DeviceID = "dev"}},
        {[] { Login(RegistrationType::Google, "0912", 4, "me", "pw", "dev", {}); },
         NimboLoginReq{{}, RegistrationType::Google, "0912", 4, "me", "pw", "dev", 1050}},
        {[] { CreateRoom(GameMode::Friendly, 2, 3, 4, 5, {}); },
         CreateRoomReq{{}, 3, 2, GameMode::Friendly, 5, 4, true}},
        {[&] { CreateCustomRoom(cost, 6, 7, GameMode::UserCreated, 1, 3, 4, 5, false, {}); },
         CreateCustomRoomReq{{{}, 3, 1, GameMode::UserCreated, 5, 4, false}, cost, 6, 7}},
        {[] { JoinToOpenRoom(GameRoomInfo{.RoomID = 8, .GameID = 9}, GameMode::Friendly, {}); },
         JoinToOpenRoomReq{{}, 8, 9, GameMode::Friendly, true}},
        {[] { JoinToOpenRoom(nullptr, GameMode::Normal, {}); }, JoinToOpenRoomReq{.DontDecreaseCost = true}},
        {[] { FindMatch(1, 3, MatchMakingSource::League, 4, false, {}); },
         FindMatchReq{{}, 1, 3, true, MatchMakingSource::League, 4, false}},
        {[] { SendCanAddFriend("me", "0912", {}); }, CanAddFriendReq{.Phone = "0912", .Nickname = "me"}},
        {[] {
             // Group's first field is 0 because CreateGroup takes no value for it, while EditGroup
             // in the next row puts its first argument there.
             CreateGroup("club", 2, {3, 4}, {});
         },
         CreateGroupReq{.Group = Group{0, "club", 2}, .UserIds = {3, 4}}},
        {[] { EditGroup(1, "club", 2, {}); }, EditGroupReq{.Group = Group{1, "club", 2}}},
        {[] { BlockGroupMember(1, 2, {}); }, BlockGroupMemberReq{.UserID = 2, .GroupID = 1}},
        {[] { UnBlockGroupMember(1, 2, {}); }, UnBlockGroupMemberReq{.UserID = 2, .GroupID = 1}},
        {[] { SendExitedPublicGroup(3); }, ExitedPublicGroupReq{.GroupID = 3}},
    };

    Open();
    // Each call is checked before the next is made, so the rows are numbered 1 to 15 in the order
    // listed.
    for (const auto& [call, request] : rows) {
        call();
        ExpectSent(request);
    }
}

TEST_F(Hub, EveryPushReachesItsEvent)
{
    Open();
    ExpectRelayed(ServerFindMatchUpdate);
    ExpectRelayed(ServerFriendshipStatusChanged);
    ExpectRelayed(ServerGroupStatusChangedPublic);
    ExpectRelayed(ServerGroupStatusChangedPersonal);
    ExpectRelayed(ServerInvitationRewardAdded);
    ExpectRelayed(ServerForceLogout);
    ExpectRelayed(ServerNewSupportMessage);
    ExpectRelayed(OnMatchmakingUpdate);
    ExpectRelayed(OnNewAchievementUnlocked);
    ExpectRelayed(OnDailyMissionUpdated);
    ExpectRelayed(OnSocialFeedEventHappened);
}

TEST_F(Hub, AListenerHearsTheNextConnectionButNotAnUnhookedOne)
{
    ServerForceLogout.Subscribe(this, [this](const ForceLogout&) { heard.push_back("logout"); });
    Open();
    // Cuts only this connection off from the events. The subscription above stays, and the next
    // Open hooks a new connection to the same event.
    UnhookRelays(*_connection, this);
    HubSends(Frame(0, ForceLogout{}));
    EXPECT_THAT(heard, IsEmpty());

    Open();
    HubSends(Frame(0, ForceLogout{}));
    EXPECT_THAT(heard, ElementsAre("logout"));
}

TEST_F(Hub, AFailureIsLoggedWithItsCode)
{
    // OnFailed is called without any connection. A code left at its default is logged by name,
    // while 42, which has no name, is logged as a number.
    ServerConnection::OnFailed({.Message = "no"});
    ServerConnection::OnFailed({.Code = ErrorCodes(42)});

    EXPECT_THAT(engine.log, ElementsAre("[ServerConnection] Failed: Error code : UnSet| Error message : no",
                                        "[ServerConnection] Failed: Error code : 42| Error message : "));
}

} // namespace
