#include "engine/Clock.h"
#include "messages/hub/Shop.h"
#include "messages/hub/ShopConfiguration.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"
#include "standin/state/Wallet.h"

using namespace nimbo;

namespace standin {
namespace {

// Both spins come back at the reset, and the next reset is a day after the last one that has passed.
void ResetSpinsWhenDue(Account& account)
{
    const QDateTime now = Clock::Instance->UtcNow();
    QDateTime reset = account.DailyRewardResetTime.ToQDateTime();
    if (reset.isValid() && reset > now)
        return;
    if (!reset.isValid())
        reset = now;
    do
        reset = reset.addDays(1);
    while (reset <= now);
    account.DailyRewardIsReady = true;
    account.SecondDailyRewardIsReady = true;
    account.DailyRewardResetTime = DateTime::From(reset);
}

// The app claims a prize of experience without its coins.
bool SamePrize(RewardInfo configured, const RewardInfo& claimed)
{
    if (configured.XP > 0)
        configured.Coin = 0;
    return configured.Coin == claimed.Coin && configured.Ticket == claimed.Ticket && configured.XP == claimed.XP
           && claimed.VIPAccountDuration == 0 && claimed.Gift == 0 && claimed.Shovel == 0;
}

// The app draws the prize and names it. Only one of the wheel's own prizes is paid, and only for a spin still due.
ClaimDailyRewardRes Claim(StandIn& standIn, Client& client, const ClaimDailyRewardReq& request)
{
    Account& account = standIn.accounts.Of(client);
    ResetSpinsWhenDue(account);
    bool& due = request.IsSecondReward ? account.SecondDailyRewardIsReady : account.DailyRewardIsReady;
    const auto& prizes = standIn.configs.DailyRewardInfo->Rewards;
    const bool configured = request.RewardInfo && std::ranges::any_of(prizes, [&](const Record<RewardInfo>& prize) {
                                return prize && SamePrize(*prize, *request.RewardInfo);
                            });
    if (!due || !configured)
        return {.Result = false};
    due = false;
    Credit(account, *request.RewardInfo);
    return {.Result = true};
}

} // namespace

// The daily wheel: a free spin and one more for an advert, both back every day at the account's reset time.
void ServeWheel(StandIn& standIn)
{
    standIn.hub.On<ClaimDailyRewardReq>(std::bind_front(Claim, std::ref(standIn)));
    standIn.snapshotParts.push_back([](Account& account, AuthenticateRes&) { ResetSpinsWhenDue(account); });
}

} // namespace standin
