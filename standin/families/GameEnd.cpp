#include "messages/hub/GameCatalogue.h"
#include "messages/hub/ShopConfiguration.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"
#include "standin/state/Profiles.h"
#include "standin/state/Wallet.h"

using namespace nimbo;

namespace standin {
namespace {

constexpr int TutorialGameId = 2;
// What the first game earns, whoever wins it.
constexpr int FirstGameAchievementId = 12;

Room& PlayedRoom(Rooms& rooms, int roomId, const Account& account)
{
    Room& room = rooms.Get(roomId);
    if (room.phase == Room::Phase::Gathering || !room.SeatOf(account.ID))
        throw Refusal("The player has not played in that room");
    return room;
}

// Pays as the app counts a game's reward, and gives the VIP bonus that came with it.
int PayForGame(const GameConfigs& configs, Account& account, const RewardInfo& reward)
{
    const int bonus = configs.VIPAccountInfos->WinBonus(reward.Coin, account.Resource->IsVip());
    Credit(account, reward, bonus);
    return bonus;
}

// A loser gets the reward for playing, and those who draw get their fee back with it.
RewardInfo RewardOf(const Room& room, int playerId)
{
    const GameResult result = room.ResultOf(playerId);
    RewardInfo reward = *(result == GameResult::Win ? room.terms.Reward : room.terms.GamePlayReward);
    if (result == GameResult::Draw) {
        reward.Coin += room.terms.Cost->Coin;
        reward.Ticket += room.terms.Cost->Ticket;
    }
    return reward;
}

GameEndedRes ClaimReward(StandIn& standIn, Client& client, const GameEndedReq& request)
{
    Account& account = standIn.accounts.Of(client);
    Room& room = PlayedRoom(standIn.rooms, request.RoomID, account);
    // To leave a game whose result nobody has reported is to lose it.
    standIn.rooms.Finish(room, room.RivalsOf(account.ID));

    Seat& seat = *room.SeatOf(account.ID);
    GameEndedRes reply{.GameReward = RewardInfo{}, .VIPReward = RewardInfo{}, .MatchMakingSource = seat.source};
    if (!std::exchange(seat.isPaid, true)) {
        reply.GameReward = RewardOf(room, account.ID);
        if (room.ResultOf(account.ID) == GameResult::Win)
            reply.VIPReward.Edit().Coin = PayForGame(standIn.configs, account, *reply.GameReward);
        else
            Credit(account, *reply.GameReward);
        auto& finished = account.UserGameFinishedCount;
        finished.Set(room.terms.GameID, finished.Value(room.terms.GameID) + 1);
    }
    reply.CurrentResource = account.Resource;
    return reply;
}

EndGameWithBotRes ReportBotGame(StandIn& standIn, Client& client, const EndGameWithBotReq& request)
{
    const Account& account = standIn.accounts.Of(client);
    Room& room = PlayedRoom(standIn.rooms, request.RoomID, account);
    if (std::ranges::count(room.seats, false, &Seat::IsBot) > 1)
        throw Refusal("A player's word does not settle a game between people");

    const auto winners = BotGameWinners(request.GameResult, account.ID, room.RivalsOf(account.ID).at(0));
    standIn.rooms.Finish(room, {winners.begin(), winners.end()});
    return {};
}

// The first game has no room, and pays a newcomer whatever its result, with its achievement.
EndTutorialGameRes EndTutorialGame(StandIn& standIn, Client& client, const EndTutorialGameReq&)
{
    Account& account = standIn.accounts.Of(client);
    if (std::exchange(account.TuturialGameEnded, true))
        return {.HasReward = false};

    const auto reward = standIn.configs.FindGame(TutorialGameId)->FirstRoomType()->Tutorial->Reward;
    PayForGame(standIn.configs, account, *reward);
    Profiles::Of(standIn).Unlock(account, FirstGameAchievementId);
    return {.HasReward = true, .Reward = reward};
}

} // namespace

void ServeGameEnd(StandIn& standIn)
{
    standIn.hub.On<GameEndedReq>(std::bind_front(ClaimReward, std::ref(standIn)));
    standIn.hub.On<EndGameWithBotReq>(std::bind_front(ReportBotGame, std::ref(standIn)));
    standIn.hub.On<EndTutorialGameReq>(std::bind_front(EndTutorialGame, std::ref(standIn)));
}

} // namespace standin
