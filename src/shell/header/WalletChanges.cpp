// How the header shows the wallet's gains and spends.

#include "engine/DelayedCall.h"
#include "engine/Log.h"
#include "shell/header/Counting.h"
#include "shell/header/HeaderPanel.h"
#include "shell/header/flyins/HeaderPrizes.h"
#include "shell/header/flyins/ResourceFigures.h"
#include "shell/wallet/ResourceManager.h"

namespace {

// One flying coin stands for ten, within the two bounds: a gain of 35 gives 3 and is raised to 4,
// 120 gives 12, and 1000 gives 100 and is cut to 20.
constexpr int CoinsPerFlyingCoin = 10;
constexpr int FewestFlyingCoins = 4;
constexpr int MostFlyingCoins = 20;
constexpr int MostFlyingStars = 10;
constexpr Seconds FigureDelay = 1s;
constexpr Seconds PrizeCountDelay = 1.6s;

} // namespace

void HeaderPanel::AnimateCoinText(int amount)
{
    // The delay lets the prizes fly for a while before the number starts to climb.
    coins->CountUpToBalance(amount, PrizeCountDelay);
}

void HeaderPanel::AnimateTicketText(int amount)
{
    tickets->CountUpToBalance(amount, PrizeCountDelay);
}

void HeaderPanel::GenerateCoinVfx(int addedValue)
{
    GenerateVfx<Coin_PrizeItem_VFX>(std::clamp(addedValue / CoinsPerFlyingCoin, FewestFlyingCoins, MostFlyingCoins));
}

// Takes one of three ways: the plain balance when the default animation is off, a spend when
// nothing was added, or else a gain, followed by a second gain for the VIP bonus.
void HeaderPanel::OnPlayerCoinChanged(const ResourceChange& change)
{
    Log::Info(QString("[HeaderPanel] OnPlayerCoinChanged addedValue:%1, finalValue:%2, vipBonus:%3")
                  .arg(change.addedValue)
                  .arg(change.finalValue)
                  .arg(change.vipBonus));
    if (!change.playDefaultAnimation) {
        Log::Info("[HeaderPanel] OnPlayerCoinChanged GameWindow is opened");
        coins->ShowBalance();
        return;
    }
    // A change of zero also goes this way, and then counts from the final value to itself.
    if (change.addedValue <= 0) {
        PlaySpend(coins, change);
        return;
    }

    // The final value already holds the bonus, so the bonus is taken off to count in two stages.
    // With a final value of 1150, 100 added and a bonus of 50, the first count runs from 1000 to
    // 1100 and the second from 1100 to 1150. The subtraction is done in 64 bits.
    const qint64 withoutBonus = qint64(change.finalValue) - change.vipBonus;
    Log::Info(QString("[HeaderPanel] PlayCoinOrTicketAnimation currentValueForTween:%1, finalValue:%2")
                  .arg(withoutBonus - change.addedValue)
                  .arg(withoutBonus));
    // The change is captured by copy, because the callback runs when the count ends, long after
    // the caller's reference may be gone. Chaining the bonus here keeps the two counts from
    // driving the same box at once.
    PlayGain("coin", change.addedValue, static_cast<double>(withoutBonus), [this, change] {
        if (change.vipBonus > 0)
            PlayGain("crown", change.vipBonus, change.finalValue);
    });
}

// The flag works the other way round for tickets: only a spend without it is animated.
void HeaderPanel::OnPlayerTicketChanged(const ResourceChange& change)
{
    // A gain of tickets sets the balance at once, with or without the flag. A change of zero
    // without the flag still goes to PlaySpend.
    if (change.playDefaultAnimation || change.addedValue > 0)
        tickets->ShowBalance();
    else
        PlaySpend(tickets, change);
}

void HeaderPanel::OnPlayerXpIncreased(const XpIncrement& increment)
{
    // One star for each point, up to ten, so that a large reward does not flood the screen.
    GenerateVfx<XP_PrizeItem_VFX>(std::min(increment.addedValue, MostFlyingStars));
    headerXpLevel->RefreshXpLevelWithAnimation(increment.beforeIncrementValue, increment.finalValue);
}

void HeaderPanel::PlayGain(const QString& art, int amount, double finalValue, std::function<void()> onComplete)
{
    // The prizes start first, the figure follows after FigureDelay, and the box counts after its
    // own CountUpDelay.
    GenerateCoinVfx(amount);
    CallAfter(this, FigureDelay,
              [this, art, amount] { Parent()->Create<ResourceIncrementAnimation>(art, coins)->SetValue(amount); });
    // The start is worked out from the final value and not read from the box, so the count covers
    // exactly the amount, whatever the box shows now.
    coins->Count(finalValue - amount, finalValue, CountUpDelay, std::move(onComplete));
}

void HeaderPanel::PlaySpend(BalanceBox* box, const ResourceChange& change)
{
    const double finalValue = change.finalValue;
    // A spend has a negative addedValue, so subtracting it gives the older, higher balance: 500
    // left after -100 counts down from 600. The figure runs this once it has reached its place
    // under the box.
    const auto countDown
        = [box, finalValue, before = finalValue - change.addedValue] { box->Count(before, finalValue, 0s); };
    Create<ResourceDecrementAnimation>(box->Art(), box)->SetValuesAndActions(change.addedValue, countDown);
    // Shake has a delay of its own, so calling it now makes the box swing at about the time that
    // the falling figure arrives.
    box->Shake();
}
