#include "driver/TestEngine.h"
#include "messages/hub/Cosmetics.h"
#include "messages/hub/Friends.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/GiftEvent.h"
#include "messages/hub/Leaderboards.h"
#include "messages/hub/Leagues.h"
#include "messages/hub/Missions.h"
#include "messages/hub/Profile.h"
#include "messages/hub/Resources.h"
#include "messages/hub/Rooms.h"
#include "messages/hub/SocialFeed.h"
#include "standin/ScriptedClient.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"
#include "standin/families/Groups.h"
#include "standin/families/Missions.h"
#include "standin/state/Profiles.h"

#include <QFile>

#include <gmock/gmock.h>
#include <map>
#include <zlib.h>

using namespace nimbo;
using namespace standin;

namespace {

constexpr int Noughts = 2;

// A public group's chat channel, as the app names it.
int PublicChannel(int groupId)
{
    // For group 12 the bytes hashed are those of "12Public". The checksum is unsigned, and the
    // cast to a signed 32-bit number makes the upper half of its range negative, so a channel
    // number below zero is normal.
    const QByteArray name = (QString::number(groupId) + "Public").toUtf8();
    return static_cast<std::int32_t>(
        crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(name.constData()), uInt(name.size())));
}

class PlayersTest : public testing::Test {
protected:
    // Every card that the boards, the public chat and a match with a bot show, by where it shows.
    std::vector<std::pair<QString, ShortUserInfo>> ShownCards()
    {
        std::vector<std::pair<QString, ShortUserInfo>> shown;
        const auto board = sara.Ask<GetLeaderboardRes>(
            GetLeaderboardReq{.LeaderboardType = LeaderboardType::Weekly, .GameID = Noughts, .RoomTypeID = 1});
        for (const auto& row : board->LeaderboardPlayersInfos)
            shown.emplace_back("board", *row);
        for (const auto& league : standIn.Data<Records<LeagueInfo>>("leagues.json")) {
            const auto leagueBoard = sara.Ask<GetLeagueLeaderboardRes>(GetLeagueLeaderboardReq{.LeagueID = league->ID});
            for (const auto& row : leagueBoard->LeaderboardPlayersInfos)
                shown.emplace_back("league", *row);
        }
        const auto gifts = sara.Ask<GetGiftLeaderboardRes>(GetGiftLeaderboardReq{.EventID = 1});
        for (const auto& row : gifts->LeaderboardPlayersInfos)
            shown.emplace_back("gifts", *row);
        for (const auto& group : standIn.groups.publicGroups)
            for (const auto& message : standIn.channels.History(PublicChannel(group.ID)))
                shown.emplace_back("chat", *message->User);

        sara.Ask<FindMatchRes>(FindMatchReq{.GameID = Noughts, .RoomTypeID = 0});
        // Five seconds are enough for a bot to take the empty seat. If no seating was pushed by
        // then, at(0) throws and the test fails here.
        engine.Advance(5s);
        const MatchmakingUpdate seated = sara.Pushes<MatchmakingUpdate>().at(0);
        // The seating lists the asking player too, whose card is not one of the invented ones.
        for (const auto& player : seated.Players)
            if (player->ID != sara.User().ID)
                shown.emplace_back("match", *player);
        return shown;
    }

    TestEngine engine;
    StandIn standIn;
    ScriptedClient sara{standIn, "first-device"};
};

// What a board, the chat or a match shows of somebody agrees with the profile behind it, which has games to show.
TEST_F(PlayersTest, EveryoneShownHasAProfileThatAgreesWithTheirCard)
{
    // Both calls must come before ShownCards, which asks for the league boards and reads the chat
    // as they stand at that moment.
    ServeListedLeagues(standIn);
    ChatInPublicGroups(standIn);
    const auto& goals = Profiles::Of(standIn).goals;

    const auto shown = ShownCards();
    // Without this check a source that showed nobody would pass unnoticed, because the loop below
    // would just have fewer cards to look at.
    for (const char* where : {"board", "league", "gifts", "chat", "match"})
        EXPECT_TRUE(std::ranges::any_of(shown, [&](const auto& each) { return each.first == where; })) << where;
    for (const auto& [where, card] : shown) {
        SCOPED_TRACE(QString("%1 in the %2").arg(card.Nickname, where).toStdString());
        // This has to find regulars as well as players, unlike accounts.Find, which knows nothing
        // of the regulars.
        ASSERT_TRUE(standIn.AccountOf(card.ID));
        const auto profile = sara.Ask<GetProfileRes>(GetProfileReq{.UserID = card.ID});
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->UserInfo->Nickname, card.Nickname);
        EXPECT_EQ(profile->UserInfo->UserCurrentXpLevel, card.UserCurrentXpLevel);
        EXPECT_EQ(profile->CurrentLevel->Level, card.UserCurrentXpLevel);
        EXPECT_EQ(profile->UserInfo->IsVip, card.IsVip);
        EXPECT_GT(profile->TotalGamePlayCount, 0);
        // The profile has one entry for each game in the catalogue, not just for those that were
        // played.
        EXPECT_EQ(profile->UserGamesLevel.size(), standIn.configs.Games.size());
        // An ID of 0 means that the card carries no headline, so there is no title to compare.
        if (card.HeadlineAchievementID == 0)
            continue;
        // The title on the card is the headline achievement's own, and the record has unlocked it.
        const auto goal = std::ranges::find(goals, card.HeadlineAchievementID, &Goal::ID);
        ASSERT_NE(goal, goals.end());
        EXPECT_EQ(card.LocalisedHeadlineAchievementTitle->Fa, goal->Title->Fa);
        EXPECT_EQ(card.LocalisedHeadlineAchievementTitle->En, goal->Title->En);
        const auto headline
            = profile->Achievements.Find([&](const auto& each) { return each->ID == card.HeadlineAchievementID; });
        // The test for presence comes first, since the two flags can only be read from an
        // achievement that was found.
        EXPECT_TRUE(headline && headline->IsUnlocked && headline->IsHeadline);
    }
}

TEST_F(PlayersTest, ARegularSaysYesToAFriendRequestAndIsAFriendFromThenOn)
{
    // The flag is set directly on the stored account, so the request comes from a verified player
    // without a verification exchange.
    standIn.accounts.Find(sara.User().ID)->IsVerified = true;
    const ShortUserInfo regular = *standIn.regulars.At(0);

    const auto added = sara.Ask<AddFriendRes>(AddFriendReq{.FriendID = regular.ID});
    ASSERT_TRUE(added && added->Result);
    // The reply only says that the request was taken. The regular's acceptance is a separate push,
    // which arrives once the engine has settled.
    engine.Settle();
    ASSERT_EQ(sara.Pushes<FriendshipStatusChanged>().size(), 1);
    EXPECT_EQ(sara.Pushes<FriendshipStatusChanged>()[0].FriendshipEvents, FriendshipEvents::Accepted);
    EXPECT_EQ(sara.Pushes<FriendshipStatusChanged>()[0].UserInfo->ID, regular.ID);

    const auto friends = sara.Ask<GetFriendsRes>(GetFriendsReq{})->Friends;
    ASSERT_EQ(friends.size(), 1);
    EXPECT_EQ(friends.At(0)->UserInfo->Nickname, regular.Nickname);
    EXPECT_EQ(friends.At(0)->FriendshipState, FriendshipState::Accepted);
    // The profile carries the state as a plain number where the list of friends has the
    // enumeration, hence the cast.
    EXPECT_EQ(sara.Ask<GetProfileRes>(GetProfileReq{.UserID = regular.ID})->FriendshipState,
              int(FriendshipState::Accepted));
    // The regulars are nobody's to sign in to, and take no place among the players' accounts.
    EXPECT_EQ(standIn.accounts.Find(regular.ID), nullptr);
}

// One name for each game in each language, wherever the stand-in writes it: the catalogue, the missions, the leagues,
// the feed and the game's own pages.
TEST_F(PlayersTest, AGameHasOneNameInEachLanguageWherever)
{
    for (const auto& game : standIn.configs.Games) {
        SCOPED_TRACE(game->NameEn.toStdString());
        const LocaliseString name = *game->LocalisedName;
        EXPECT_EQ(game->Name, name.En);
        // Titles of missions and leagues are phrases with the game's name somewhere inside, so
        // containment is asked for and not equality. Each language is compared with its own name,
        // and a failure prints the kind of text with the text itself.
        const auto expectNamed = [&](const QString& fa, const QString& en, const QString& what) {
            EXPECT_TRUE(fa.contains(name.Fa)) << qPrintable(what + ": " + fa);
            EXPECT_TRUE(en.contains(name.En)) << qPrintable(what + ": " + en);
        };
        for (const auto& mission : standIn.Data<List<DailyMissions::Task>>("missions.json"))
            if (mission.GameID == game->ID)
                expectNamed(mission.Mission.LocalisedTitle->Fa, mission.Mission.LocalisedTitle->En, "mission");
        for (const auto& league : standIn.Data<Records<LeagueInfo>>("leagues.json"))
            if (league->GameID == game->ID) {
                expectNamed(league->LocalisedName->Fa, league->LocalisedName->En, "league");
                EXPECT_EQ(league->Name, league->LocalisedName->En);
            }
        for (const QString page : {"index.html", "guide.html"}) {
            QFile file(QString(":/standin/assets/%1/%2").arg(game->NameEn, page));
            // A game need not have both pages: one that cannot be opened is passed over, and only
            // the pages that exist are checked.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            // The first section keeps what follows the opening tag and the second cuts at the
            // closing one, so "<title>X</title>" gives "X". A page without a title gives an empty
            // string and fails the comparison.
            const QString title = text.section("<title>", 1).section("</title>", 0, 0);
            EXPECT_EQ(title, name.Fa) << qPrintable(page);
            if (page == "guide.html") {
                EXPECT_TRUE(text.contains("<h1>" + name.Fa + "</h1>"));
                // The page is compared as raw HTML, where an ampersand in a name is written as
                // "&amp;", so the expected name has to be escaped in the same way.
                EXPECT_TRUE(text.contains("<h1>" + name.En.toHtmlEscaped() + "</h1>"));
            }
        }
    }

    // A win is told in the feed with the game's name in each language.
    standIn.rooms.sendsBots = true;
    ScriptedClient omid{standIn, "second-device"};
    // The subscription must be in place before the match ends, because the feed event is pushed as
    // it happens.
    omid.Ask<SubscribeForSocialFeedRes>(SubscribeForSocialFeedReq{});
    sara.Ask<FindMatchRes>(FindMatchReq{.GameID = Noughts, .RoomTypeID = 0});
    engine.Advance(5s);
    // The room is ended directly with its list of winners, here just the one player, so no game
    // has to be played.
    standIn.rooms.Finish(standIn.rooms.LastOf(sara.User().ID), {sara.User().ID});
    engine.Settle();
    ASSERT_EQ(omid.Pushes<SocialFeedEventHappened>().size(), 1);
    // The third part of the event's text is the one that holds the game's name.
    const auto told = omid.Pushes<SocialFeedEventHappened>()[0].Event.At(2)->LocalisedText;
    const auto noughts = standIn.configs.FindGame(Noughts)->LocalisedName;
    EXPECT_EQ(told->Fa, noughts->Fa);
    EXPECT_EQ(told->En, noughts->En);
}

// What a league's hint promises is what its rewards are: as many places as it names, and in a cash league only
// pictures of cash prizes that are there, as the app calls them.
TEST_F(PlayersTest, ALeaguesHintTellsOfItsRewards)
{
    // Keyed by the number of rewards: a league with 3 must say "top three" in English, and one
    // with 5 "top five". A league with another number of rewards stops the test at the assertion
    // below until its words are added here.
    const std::map<int, std::pair<QString, QString>> places{{3, {"سه", "three"}}, {5, {"پنج", "five"}}};
    for (const auto& league : standIn.Data<Records<LeagueInfo>>("leagues.json")) {
        SCOPED_TRACE(league->Name.toStdString());
        const LocaliseString hint = *league->LocalisedHint;
        ASSERT_TRUE(places.contains(int(league->Rewards.size())));
        const auto& [fa, en] = places.at(int(league->Rewards.size()));
        EXPECT_TRUE(hint.Fa.contains(fa + " نفر اول")) << qPrintable(hint.Fa);
        EXPECT_TRUE(hint.En.contains("top " + en)) << qPrintable(hint.En);
        // Equality with the flag checks both directions: a cash league has to mention cash prizes,
        // and a league without them must not.
        EXPECT_EQ(hint.En.contains("cash prizes"), league->HasCashPrize);
        EXPECT_EQ(hint.Fa.contains("جایزه‌ی نقدی"), league->HasCashPrize);
        for (const auto& reward : league->Rewards) {
            EXPECT_EQ(bool(reward->CashPrizeInfo), league->HasCashPrize);
            // A reward is either a cash prize or coins. In a cash league it must have no coins,
            // and in any other it must have some.
            EXPECT_EQ(reward->Coin > 0, !league->HasCashPrize);
            if (reward->CashPrizeInfo) {
                EXPECT_TRUE(reward->CashPrizeInfo->Image.startsWith("prize-cash-"));
                EXPECT_TRUE(QFile::exists(":/standin/assets/events/" + reward->CashPrizeInfo->Image));
            }
        }
    }
}

} // namespace
