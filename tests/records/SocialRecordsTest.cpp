/*
 * Tests small social rules: who won a game against a bot, the text keys of refusals, friends'
 * statuses, feed links and progress in a mission set. They share the Mission helper and otherwise
 * stand alone, each building its input in place. Unknown values, short lists and foreign IDs must
 * end in a neutral answer such as an empty list, Offline or no change.
 */
#include "messages/hub/Friends.h"
#include "messages/hub/GameSession.h"
#include "messages/hub/Missions.h"

#include <gtest/gtest.h>

using namespace common::nimbo;

namespace {

MissionTask Mission(int id, int current, int required)
{
    MissionTask mission;
    mission.ID = id;
    mission.CurrentAmount = current;
    mission.RequiredAmount = required;
    return mission;
}

TEST(BotGame, NamesItsWinnersWithThePlayerFirst)
{
    constexpr int Player = 7;
    constexpr int Opponent = 900;
    // A draw lists both IDs with the player's first. A result outside these three gives a list
    // that is empty but not null.
    const std::pair<GameResult, std::vector<int>> rows[] = {{GameResult::Win, {Player}},
                                                            {GameResult::Lose, {Opponent}},
                                                            {GameResult::Draw, {Player, Opponent}},
                                                            {GameResult(3), {}}};
    for (const auto& [result, expected] : rows) {
        const auto winners = BotGameWinners(result, Player, Opponent);
        EXPECT_FALSE(winners.IsNull());
        EXPECT_EQ(std::vector(winners.begin(), winners.end()), expected);
    }
}

TEST(Refusals, HaveTheirTextKeys)
{
    EXPECT_EQ(TextKeyOf(MatchmakingErrorReason::CanceledByOwner), "MatchmakingErrorReason.CanceledByOwner");
    // The key is spelled differently from the enumerator, so it can't be derived from the name. A
    // reason without a text of its own, as on the next line, falls back to the bare name of the
    // type.
    EXPECT_EQ(TextKeyOf(AddFriendError::FrindshipExist), "AddFriendError.FriendshipExist");
    EXPECT_EQ(TextKeyOf(AddFriendError::IdIsNotValid), "AddFriendError");
}

TEST(FriendStatus, IsOfflineWhenTheReplyIsTooShort)
{
    const GetUsersStatusRes reply{{}, {Status::Offline, Status::Online}};

    EXPECT_EQ(reply.StatusAt(1), Status::Online);
    // Index 0 is Offline because the reply says so; -1 and 2 lie outside its two entries.
    for (int index : {-1, 0, 2})
        EXPECT_EQ(reply.StatusAt(index), Status::Offline) << index;
}

TEST(FeedLink, CarriesItsPlaceAndIdentifier)
{
    EXPECT_EQ((SectionInfo{{}, AppSectionsEnum::OpenLeague, 12}.ToLink()), "OpenLeagueX12");

    // An X separates the place from the number. Without one the number is 0, and an unknown place
    // becomes None while its number is still read.
    const std::tuple<QString, AppSectionsEnum, int> rows[] = {{"ProfileX77", AppSectionsEnum::Profile, 77},
                                                              {"ShopTab", AppSectionsEnum::ShopTab, 0},
                                                              {"NowhereX5", AppSectionsEnum::None, 5},
                                                              {"", AppSectionsEnum::None, 0}};
    for (const auto& [link, place, id] : rows) {
        const auto section = SectionInfo::FromLink(link);
        EXPECT_EQ(section.Name, place) << qPrintable(link);
        EXPECT_EQ(section.ID, id) << qPrintable(link);
    }
}

TEST(MissionSet, TakesProgressAndClaimsOnlyForItsOwnMissions)
{
    Missions set;
    set.List = {nullptr, Mission(1, 3, 3), Mission(2, 1, 5)};
    EXPECT_EQ(set.FinishedCount(), 1);

    // Replace swaps the mission with the same ID and adds nothing: mission 9 is already finished
    // at 1 of 1, so adding it would raise the count below to 3.
    set.Replace(Mission(2, 5, 5));
    set.Replace(Mission(9, 1, 1));
    set.MarkClaimed(2);
    set.MarkClaimed(9);

    EXPECT_EQ(set.FinishedCount(), 2);
    EXPECT_FALSE(FindByID(set.List, 1)->Claimed);
    EXPECT_TRUE(FindByID(set.List, 2)->Claimed);
    EXPECT_FALSE(FindByID(set.List, 9));
}

} // namespace
