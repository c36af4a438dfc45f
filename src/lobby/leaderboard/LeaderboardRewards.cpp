// The reward column of a LeaderboardItem.

#include "lobby/Ports.h"
#include "lobby/home/EventRows.h"
#include "lobby/home/UI_GamePanel.h"
#include "lobby/leaderboard/LeaderboardItem.h"
#include "messages/hub/Cosmetics.h"
#include "messages/hub/PicturePaths.h"
#include "shell/UI_Manager.h"
#include "shell/reddots/RedDotManager.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

namespace {

constexpr Seconds LevelUpBoxDelay = 2.7s;
// On the lobby's card once its reward is claimed, the same in either language.
const QString SeeResultsText = QStringLiteral("دیدن نتایج");

} // namespace

Record<nimbo::LeagueInfo> LeaderboardItem::FindLeagueById(int id)
{
    // The list may hold null entries, so each is tested before its id is read.
    return NetworkManager::Leagues.Find([id](const auto& league) { return league && league->ID == id; });
}

Record<nimbo::MarathonInfo> LeaderboardItem::FindMarathonById(int id)
{
    return NetworkManager::Marathons.Find([id](const auto& marathon) { return marathon && marathon->ID == id; });
}

void LeaderboardItem::Set(const nimbo::LeagueLeaderboardPlayerInfo& player, bool finished)
{
    // The plain Set has to run first: it stores the player, whose rank and score SetReward reads,
    // and it would wipe a reward set before it. The league must be in NetworkManager::Leagues by
    // now, because its rewards are taken from there.
    Set(player);
    SetReward({.id = player.LeagueID, .isMarathon = false}, FindLeagueById(player.LeagueID)->Rewards, finished,
              player.CanClaimReward);
}

void LeaderboardItem::Set(const nimbo::MarathonLeaderboardPlayerInfo& player, bool finished)
{
    Set(player);
    SetReward({.id = player.MarathonID, .isMarathon = true}, FindMarathonById(player.MarathonID)->Rewards, finished,
              player.CanClaimReward);
}

void LeaderboardItem::SetReward(Competition competition, const Records<nimbo::RewardInfo>& rewards, bool finished,
                                bool canClaim)
{
    m_competition = competition;
    m_reward.Set(rewards, Rank(), finished, canClaim, IsOwn(), Score());
    // The hub's canClaim is not used directly. The column allows a claim only when the rank has a
    // reward and the competition is finished, so the button and the text agree.
    m_canClaim = m_reward.Claimable();
    emit changed();
}

void LeaderboardItem::SetForCashLeague(const nimbo::LeagueLeaderboardPlayerInfo& player)
{
    const auto prize = nimbo::RewardForRank(FindLeagueById(player.LeagueID)->Rewards, player.Rank)->CashPrizeInfo;
    // A prize without a picture leaves the row as Set made it, with its coins or its claim.
    if (prize->Image.isEmpty())
        return;
    m_prizeImage = nimbo::CashPrizePath(*NetworkManager::Configs->Configs, *prize);
    m_reward.Clear();
    m_canClaim = false;
    emit changed();
}

QString LeaderboardItem::RewardText() const
{
    return m_reward.Text();
}

void LeaderboardItem::ClaimReward()
{
    // The claim is withdrawn before the request goes out, so a second tap finds false and sends
    // nothing. It stays withdrawn after a refusal too, until the row is set again.
    if (!std::exchange(m_canClaim, false))
        return;
    emit changed();

    // The row may be deleted before the reply arrives, for instance when its board is filled anew.
    // The guarded pointer is null by then, and the competition is copied so that it can be used
    // without the row.
    const auto onReply = [row = QPointer(this), competition = *m_competition](const auto& res) {
        if (!res.Result) {
            SnackbarManager::instance->NewSnackbar(Texts::Get("Not_Valid"));
            return;
        }
        // Comes before the look at the row, so that the wallet, the red dot and the lobby's card
        // are updated even when the row is gone.
        CreditReward(competition, res.Reward);
        if (row) {
            row->m_reward.MarkReceived();
            emit row->changed();
            emit row->rewardClaimed();
        }
    };
    // The shell waits for the reply, because the hub pays even when the board has closed meanwhile.
    if (m_competition->isMarathon)
        Request(UI_Manager::Instance, NetworkManager::ClaimMarathonReward, m_competition->id)
            .WithOverlay()
            .Then(onReply);
    else
        Request(UI_Manager::Instance, NetworkManager::ClaimLeagueRewardReq, m_competition->id)
            .WithOverlay()
            .Then(onReply);
}

// Static, with the competition passed in, because it must not depend on a row that may no longer
// exist.
void LeaderboardItem::CreditReward(Competition competition, const Record<nimbo::RewardInfo>& reward)
{
    const auto [id, isMarathon] = competition;
    // The item ids look swapped, but these are the ones that analytics know.
    ResourceManager::instance->IncreaseReward(reward, 0, "League", isMarathon ? "Reward" : "MarathonReward");
    RedDotManager::instance->ShowOrHideRedDot(
        false, isMarathon ? RedDotType::MarathonRewardIsReady : RedDotType::LeagueRewardIsReady, id);
    RedDotManager::instance->RefreshGamesInNavigationbar();
    UI_GamePanel::instance->events->SetLeagueButtonRewardButtonText(SeeResultsText, id, isMarathon);
    lobby::levelCheck->CheckIfLevelUped(LevelUpBoxDelay);
}
