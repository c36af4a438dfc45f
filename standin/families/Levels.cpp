/*
 * Turns gathered experience into completed levels and pays one reward per claim. Settle moves an
 * account up the table that XpLevelAt computes and queues each level it passes; Unclaimed reads
 * that queue and Claim takes the lowest entry off it. A request for the player's experience
 * settles the account before it reports. The claim handler does not settle, so it pays just what
 * an earlier Settle has queued.
 */
#include "standin/families/Levels.h"

#include "messages/hub/Profile.h"
#include "messages/hub/Resources.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"
#include "standin/state/Wallet.h"

using namespace nimbo;

namespace standin {
namespace {

constexpr int MaxLevel = 50;

// Shows a level as filled to its end, because the account itself has already moved on to a later
// one.
XpLevelInfo Completed(int level)
{
    XpLevelInfo info = XpLevelAt(level);
    info.ClaimedXp = info.MaxXp;
    info.Progress = 100;
    return info;
}

GetPlayerXPRes Report(StandIn& standIn, Client& client)
{
    Account& account = standIn.accounts.Of(client);
    Levels& levels = Levels::Of(standIn);
    levels.Settle(account);
    const std::vector<int> waiting = levels.Unclaimed(account.ID);
    if (waiting.empty())
        return {.CurrentLevel = account.CurrentXpLevel, .NextLevel = account.CurrentXpLevel};
    // The level reached is the next one waiting, or else the one being played.
    return {.PlayerLevelIsUpdated = true,
            .CurrentLevel = Completed(waiting[0]),
            .NextLevel = waiting.size() > 1 ? Record<XpLevelInfo>(Completed(waiting[1])) : account.CurrentXpLevel};
}

} // namespace

XpLevelInfo XpLevelAt(int level)
{
    XpLevelInfo info;
    // Levels outside the table take its nearest end, so 0 gives level 1 and 51 gives level 50.
    info.Level = std::clamp(level, 1, MaxLevel);
    info.MaxLevel = MaxLevel;
    // Level 1 needs 100 and pays 100 coins; level 3 needs 200 and pays 140.
    info.MaxXp = 100 + 50 * (info.Level - 1);
    info.Reward.Edit().Coin = 100 + 20 * (info.Level - 1);
    return info;
}

Levels& Levels::Of(StandIn& standIn)
{
    return standIn.store.Get<Levels>();
}

void Levels::Settle(Account& account)
{
    XpLevelInfo level = *account.CurrentXpLevel;
    bool moved = false;
    // With 260 gathered at level 1, level 1 takes 100 and level 2 takes 150, both are queued, and
    // level 3 starts with 10 of 200, a progress of 5.
    while (level.MaxXp > 0 && level.ClaimedXp >= level.MaxXp && level.Level < level.MaxLevel) {
        Queue.Edit().push_back({.AccountID = account.ID, .Level = level.Level});
        const int beyond = level.ClaimedXp - level.MaxXp;
        level = XpLevelAt(level.Level + 1);
        level.ClaimedXp = beyond; // may complete this level too
        moved = true;
    }
    if (!moved)
        return;
    // Cuts something off just on arrival at the last level, where the loop stops with the surplus
    // still in hand.
    level.ClaimedXp = std::min(level.ClaimedXp, level.MaxXp);
    level.Progress = level.MaxXp > 0 ? level.ClaimedXp * 100 / level.MaxXp : 0;
    account.CurrentXpLevel = level;
    account.UserCurrentXpLevel = level.Level;
}

std::vector<int> Levels::Unclaimed(int accountId) const
{
    std::vector<int> levels;
    for (const Waiting& waiting : Queue)
        if (waiting.AccountID == accountId)
            levels.push_back(waiting.Level);
    std::ranges::sort(levels);
    return levels;
}

bool Levels::Claim(Account& account)
{
    const std::vector<int> waiting = Unclaimed(account.ID);
    if (waiting.empty())
        return false;
    // The queue holds the levels of all accounts, so both the account and the level have to match.
    std::erase_if(Queue.Edit(), [&](const Waiting& w) { return w.AccountID == account.ID && w.Level == waiting[0]; });
    Credit(account, *XpLevelAt(waiting[0]).Reward);
    return true;
}

void ServeLevels(StandIn& standIn)
{
    standIn.hub.On<GetPlayerXPReq>(
        [&standIn](Client& client, const GetPlayerXPReq&) { return Report(standIn, client); });
    standIn.hub.On<ClaimLevelUpRewardReq>([&standIn](Client& client, const ClaimLevelUpRewardReq&) {
        return ClaimLevelUpRewardRes{.Result = Levels::Of(standIn).Claim(standIn.accounts.Of(client))};
    });
}

} // namespace standin
