#include "driver/NetworkPump.h"
#include "driver/TestEngine.h"
#include "messages/hub/Account.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Profile.h"
#include "messages/hub/Resources.h"
#include "standin/ScriptedClient.h"
#include "standin/StandIn.h"
#include "standin/state/Profiles.h"

#include <gmock/gmock.h>

namespace {

using namespace nimbo;
using standin::ScriptedClient;
using testing::ElementsAre;

// The stand-in's answers to profile requests, as a second player would ask them.
struct ProfileStandIn : testing::Test {
    int IdOf(const ScriptedClient& client) const { return client.User().ID; }
    standin::Account& AccountOf(const ScriptedClient& client) { return *standIn.accounts.Find(IdOf(client)); }

    // A game of two people in which the first has won.
    void Play(const ScriptedClient& winner, const ScriptedClient& loser, int gameId)
    {
        // The room is put together by hand and already in play, with just the game, the phase and
        // the two seats filled in, and goes straight to its finish.
        standin::Room room;
        room.terms.GameID = gameId;
        room.phase = standin::Room::Phase::Playing;
        room.seats = {{.player = standin::CardOf(AccountOf(winner))}, {.player = standin::CardOf(AccountOf(loser))}};
        standIn.rooms.Finish(room, {IdOf(winner)});
    }

    TestEngine engine;
    NetworkPump network{engine};
    standin::StandIn standIn;
    ScriptedClient sara{standIn, "sara"};
    ScriptedClient omid{standIn, "omid"};
};

TEST_F(ProfileStandIn, AFinishedGameCountsForBothAndUnlocksWithAPushToEachPlayerAlone)
{
    Play(sara, omid, 2);
    const auto profile = sara.Ask<GetProfileRes>(GetProfileReq{.UserID = IdOf(sara)});
    ASSERT_TRUE(profile);
    // One game played and won: a count of 1 and a rate of 1 in 1, given in percent.
    EXPECT_EQ(profile->TotalGamePlayCount, 1);
    EXPECT_EQ(profile->WinRate, 100);
    ASSERT_EQ(profile->UserGamesLevel.size(), standIn.configs.Games.size());
    EXPECT_EQ(profile->UserGamesLevel.At(0)->WinCount, 1); // the first game of the configuration is game 2
    EXPECT_EQ(profile->UserGamesLevel.At(1)->PlayCount, 0);

    std::vector<int> saraUnlocked;
    for (const auto& push : sara.Pushes<NewAchievementUnlocked>())
        saraUnlocked.push_back(push.Achievement->ID);
    EXPECT_THAT(saraUnlocked, ElementsAre(12, 1));
    ASSERT_EQ(omid.Pushes<NewAchievementUnlocked>().size(), 1);
    EXPECT_EQ(omid.Pushes<NewAchievementUnlocked>()[0].Achievement->ID, 12);

    // What is unlocked stays so, and is not told again.
    Play(omid, sara, 2);
    // Sara now has two games and still one win, short of three wins in a row and of twenty games,
    // so a third push could only be a repeat.
    EXPECT_EQ(sara.Pushes<NewAchievementUnlocked>().size(), 2);
}

TEST_F(ProfileStandIn, AnotherPlayersProfileShowsTheFriendshipAsTheAskerSeesItAndNoPrivateParts)
{
    // One request, seen from both ends: the asker waits for the other, and the one asked is the
    // one to act.
    standIn.friendships.Ask(IdOf(sara), IdOf(omid));
    const auto seenBySara = sara.Ask<GetProfileRes>(GetProfileReq{.UserID = IdOf(omid)});
    const auto seenByOmid = omid.Ask<GetProfileRes>(GetProfileReq{.UserID = IdOf(sara)});
    EXPECT_EQ(seenBySara->FriendshipState, int(FriendshipState::WaitingForAnother));
    EXPECT_EQ(seenByOmid->FriendshipState, int(FriendshipState::WaitingForMe));
    EXPECT_FALSE(seenBySara->ChangeNicknameCost);
    EXPECT_TRUE(seenBySara->ZurAvatars.IsNull());
    EXPECT_TRUE(seenBySara->UserInfo->FirebaseToken.isEmpty());
    // The own profile carries -1, which stands for no friendship at all, and an unknown id gets no
    // reply.
    EXPECT_EQ(sara.Ask<GetProfileRes>(GetProfileReq{.UserID = IdOf(sara)})->FriendshipState, -1);
    EXPECT_FALSE(sara.Ask<GetProfileRes>(GetProfileReq{.UserID = 999999}));
}

TEST_F(ProfileStandIn, ARenameIsRefusedForEachOfItsReasonsAndTheLastPriceHolds)
{
    AccountOf(omid).Nickname = "Omid";
    // The rows run in order on one account, and each builds on the last: the first success uses up
    // the free rename, so the later ones cost 300. "omid" is refused against "Omid", so case does
    // not count. The row with a wrong invitation code would also fail for want of a free rename,
    // which shows that the code is looked at first.
    const struct {
        QString nickname;
        QString inviteCode;
        bool hasCost;
        bool result;
        ChangeProfileErrors error;
    } cases[] = {
        {"Sara", "", true, true, {}}, // free, the first
        {"omid", "", true, false, ChangeProfileErrors::DuplicateNickname},
        {"stupid sara", "", true, false, ChangeProfileErrors::BadWord},
        {"Sara Two", "NOPE", false, false, ChangeProfileErrors::WrongInviteCode},
        {"Sara Two", "", false, false, ChangeProfileErrors::ReachedLimit}, // a guest has no free rename
        {"Sara Two", "", true, true, {}},                                  // 300 coins
        {"Sara Three", "", true, true, {}},                                // 300 again
    };
    for (const auto& [nickname, code, hasCost, result, error] : cases) {
        const auto reply = sara.Ask<ChangeNicknameRes>(
            ChangeNicknameReq{.Nickname = nickname, .InviteCode = code, .HasCost = hasCost});
        ASSERT_TRUE(reply) << nickname.toStdString();
        EXPECT_EQ(reply->Result, result) << nickname.toStdString();
        // Error means something only for a refusal; the successful rows leave it at its default.
        if (!result) {
            EXPECT_EQ(reply->Error, error) << nickname.toStdString();
        }
    }
    EXPECT_EQ(AccountOf(sara).Nickname, "Sara Three");
    // The free rename and the refusals cost nothing, so only the last two are paid: 2 x 300 = 600.
    EXPECT_EQ(AccountOf(sara).Resource->Coin, standIn.configs.InitialResource->Coin - 600);

    // An invitation code of another account is taken with the nickname chosen on registering.
    AccountOf(omid).IsVerified = true;
    // Also a rename without cost, but omid's account is verified, while sara's as a guest was
    // refused above.
    const auto invited = omid.Ask<ChangeNicknameRes>(
        ChangeNicknameReq{.Nickname = "Omid Joon", .InviteCode = AccountOf(sara).InviteCode, .HasCost = false});
    EXPECT_TRUE(invited->Result);
    EXPECT_TRUE(invited->HasInviteCode);
}

TEST_F(ProfileStandIn, TheNicknameChosenAfterSignUpIsFreeOnceAndEveryLaterRenameIsPaid)
{
    AccountOf(sara).IsVerified = true;
    const int coins = AccountOf(sara).Resource->Coin;
    const auto rename = [&](const QString& nickname, bool hasCost) {
        return sara.Ask<ChangeNicknameRes>(ChangeNicknameReq{.Nickname = nickname, .HasCost = hasCost});
    };
    EXPECT_TRUE(rename("Sara Joon", false)->Result);
    EXPECT_EQ(AccountOf(sara).Resource->Coin, coins);

    // The free rename is spent, so the same kind of request is refused and leaves the nickname as
    // it was.
    const auto again = rename("Sara Again", false);
    EXPECT_FALSE(again->Result);
    EXPECT_EQ(again->Error, ChangeProfileErrors::ReachedLimit);
    EXPECT_EQ(AccountOf(sara).Nickname, "Sara Joon");
    // The price quoted in the profile is the amount that the paid rename then takes.
    EXPECT_EQ(sara.Ask<GetProfileRes>(GetProfileReq{.UserID = IdOf(sara)})->ChangeNicknameCost->Coin, 300);
    EXPECT_TRUE(rename("Sara Again", true)->Result);
    EXPECT_EQ(AccountOf(sara).Resource->Coin, coins - 300);
}

TEST_F(ProfileStandIn, NoTwoAccountsShareANicknameHoweverTheyCameByIt)
{
    QStringList nicknames;
    for (standin::Account* each : standIn.accounts.All())
        nicknames.append(each->Nickname.toLower());
    for (int i = 0; i < 100; ++i)
        nicknames.append(standIn.accounts.Create().Nickname.toLower());
    // Names are compared in lower case; if any two were the same, the list would now be shorter
    // than the number of accounts.
    nicknames.removeDuplicates();
    EXPECT_EQ(nicknames.size(), std::ssize(standIn.accounts.All()));

    // A user name is the nickname of its account, so it may not be another's nickname either.
    const auto signUp = [&](const QString& username) {
        return sara.Ask<RegisterAccountRes>(RegisterAccountReq{
            .RegistrationType = RegistrationType::UsernamePassword, .Username = username, .Password = "open sesame"});
    };
    AccountOf(omid).Nickname = "Omid";
    // Omid has this only as a nickname, in other letters, and it still blocks the user name.
    EXPECT_EQ(signUp("OMID")->RegisterAccountError, RegisterAccountError::DuplicateUsername);
    EXPECT_TRUE(signUp("sara_k")->Result);
    AccountOf(omid).IsVerified = true;
    // The clash the other way round: signing up as "sara_k" took that nickname too.
    const auto taken = omid.Ask<ChangeNicknameRes>(ChangeNicknameReq{.Nickname = "Sara_K"});
    EXPECT_EQ(taken->Error, ChangeProfileErrors::DuplicateNickname);
}

TEST_F(ProfileStandIn, AHeadlineMustBeUnlockedAndChoosingItAgainTakesItAway)
{
    const auto set
        = [&](int id) { return sara.Ask<SetHeadlineAchievementRes>(SetHeadlineAchievementReq{.AchievementID = id}); };
    // 12 exists but is locked, 77 does not exist, and the two are told apart by their errors.
    EXPECT_EQ(set(12)->Error, SetHeadlineAchievementErrors::AchievementNotUnlocked);
    EXPECT_EQ(set(77)->Error, SetHeadlineAchievementErrors::AchievementNotFound);

    Play(sara, omid, 3);
    EXPECT_TRUE(set(12)->Result);
    EXPECT_EQ(AccountOf(sara).HeadlineAchievementID, 12);
    EXPECT_EQ(AccountOf(sara).LocalisedHeadlineAchievementTitle->En, "First game");
    // The same request a second time succeeds by clearing the choice, and 0 stands for no
    // headline.
    EXPECT_TRUE(set(12)->Result);
    EXPECT_EQ(AccountOf(sara).HeadlineAchievementID, 0);
}

TEST_F(ProfileStandIn, PicturesAreOnlyThoseAllowedAndAnAvatarReplacesThePhoto)
{
    // Avatar 6 gets a reply that refuses it, while 99 gets no reply at all.
    EXPECT_FALSE(sara.Ask<ChangeAvatarRes>(ChangeAvatarReq{.Avatar = 6, .IsUnLimited = true})->Result);
    EXPECT_FALSE(sara.Ask<ChangeAvatarRes>(ChangeAvatarReq{.Avatar = 99, .IsUnLimited = true}));
    EXPECT_FALSE(sara.Ask<ZurChangeProfilePictureRes>(ZurChangeProfilePictureReq{.Image = "zur-dragon.svg"})->Result);
    EXPECT_FALSE(sara.Ask<ChangeProfilePictureRes>(ChangeProfilePictureReq{.ProfilePhoto = "not a picture"})->Result);

    // Puts the avatar into sara's record, after which the very request refused above succeeds.
    standin::Profiles::Of(standIn).RecordOf(IdOf(sara)).ZurAvatars = {1};
    EXPECT_TRUE(sara.Ask<ZurChangeProfilePictureRes>(ZurChangeProfilePictureReq{.Image = "zur-dragon.svg"})->Result);
    EXPECT_TRUE(AccountOf(sara).ProfilePhotoUrl.endsWith("/avatars/zur-dragon.svg"));
    EXPECT_TRUE(sara.Ask<ChangeAvatarRes>(ChangeAvatarReq{.Avatar = 2, .IsUnLimited = true})->Result);
    EXPECT_EQ(AccountOf(sara).Avatar, 2);
    // Choosing an avatar empties the photo's address, so the account is left with one picture and
    // not two.
    EXPECT_TRUE(AccountOf(sara).ProfilePhotoUrl.isEmpty());
}

} // namespace
