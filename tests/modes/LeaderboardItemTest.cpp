#include "lobby/leaderboard/LeaderboardItem.h"

#include "appdriver/AppTest.h"
#include "messages/hub/Cosmetics.h"
#include "messages/hub/Resources.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/LocalizationManager.h"
#include "ui/text/Texts.h"

using namespace nimbo;

namespace {

constexpr int EventId = 6;
constexpr int OtherPlayer = 7001;

Record<RewardInfo> Coins(int amount)
{
    Record<RewardInfo> reward;
    reward.Edit().Coin = amount;
    return reward;
}

struct LeaderboardRows : AppTest {
    void SetUp() override
    {
        EnterMainScene();
        // The league rewards two ranks, the first with 500 coins and a prize image, the second
        // with 200 coins alone. The marathon rewards only its first rank, with 70.
        auto firstPrize = Coins(500);
        firstPrize.Edit().CashPrizeInfo.Edit().Image = "phone.svg";
        NetworkManager::Leagues = {LeagueInfo{.ID = EventId, .Rewards = {firstPrize, Coins(200)}}};
        NetworkManager::Marathons = {MarathonInfo{.ID = EventId, .Rewards = {Coins(70)}}};
        row = std::make_unique<LeaderboardItem>(0, nullptr);
    }

    // Qt gives an invalid value for an unknown property, which reads as false, so only the checks
    // that expect true prove the name right.
    bool CanClaim() const { return row->property("canClaim").toBool(); }

    // Owned through a pointer so that a test can destroy the row while its claim is still under
    // way.
    std::unique_ptr<LeaderboardItem> row;
};

} // namespace

// The words after the end are the same in either language.
TEST_F(LeaderboardRows, TheRewardColumnFollowsRankAndOutcome)
{
    const int me = Player().ID;
    // The own row at rank 2 shows the prize while the event runs. Once it is finished, the text
    // offers the claim, says that it was received (no claim left, score 1) or says that nothing
    // was won (score 0). Another player's row goes on showing the prize. Ranks 0 and 3 lie outside
    // the two rewards and show no text.
    const struct {
        int player, rank, score;
        bool finished, canClaim;
        QString text;
    } cases[] = {
        {me, 2, 5, false, true, "+ 200"},
        {me, 2, 5, true, true, "دریافت جایزه"},
        {me, 2, 1, true, false, "دریافت شد"},
        {me, 2, 0, true, false, "برنده نشدی"},
        {OtherPlayer, 1, 5, true, false, "+ 500"},
        {me, 0, 5, true, true, ""},
        {me, 3, 5, true, true, ""},
    };
    for (const int language : {LocalizationManager::English, LocalizationManager::Persian}) {
        LocalizationManager::ChangeLanguage(language);
        for (const auto& test : cases) {
            row->Set(LeagueLeaderboardPlayerInfo{{{.ID = test.player}, test.rank, test.score}, EventId, test.canClaim},
                     test.finished);
            // The table is written with Latin digits; the expected text goes through the same
            // digit conversion, so one table serves both languages.
            EXPECT_EQ(row->RewardText(), Texts::Digits(test.text)) << language;
            // The claim must be open exactly when the text offers it. Ranks 0 and 3 test this
            // hardest: their entries say that a claim is allowed, yet there is no reward to
            // collect.
            EXPECT_EQ(CanClaim(), row->RewardText() == "دریافت جایزه");
        }
    }
}

TEST_F(LeaderboardRows, ACashPrizeTakesThePlaceOfCoinsAndClaim)
{
    for (const int rank : {1, 2}) {
        const LeagueLeaderboardPlayerInfo player{{{}, rank, 5}, EventId, true};
        row->Set(player, true);
        row->SetForCashLeague(player);
        // Only the first reward carries an image. Rank 1 therefore shows it and loses the claim,
        // while rank 2 falls back to its coins and can still be claimed.
        EXPECT_EQ(row->property("prizeImage").toString().endsWith("/phone.svg"), rank == 1);
        EXPECT_EQ(CanClaim(), rank == 2);
    }
}

TEST_F(LeaderboardRows, OnlyAnEventsBoardCutsLongNamesAndOnlyRightToLeftWithAMark)
{
    enum class Board { Daily, League, Marathon };
    // Nine characters pass whole; a tenth cuts the name to nine and adds the mark. The emoji takes
    // two UTF-16 units, so eight digits and an emoji make ten. A cut after nine would leave half
    // of the pair, so the whole emoji goes and eight digits remain.
    const struct {
        Board board;
        int language;
        const char* nickname;
        const char* shown;
    } cases[] = {
        {Board::League, LocalizationManager::Persian, "012345678", "012345678"},
        {Board::League, LocalizationManager::Persian, "0123456789", "012345678\u2026"},
        {Board::Marathon, LocalizationManager::Persian, "0123456789", "012345678\u2026"},
        {Board::League, LocalizationManager::Persian, "01234567\U0001F600", "01234567\u2026"},
        {Board::Daily, LocalizationManager::Persian, "0123456789", "0123456789"},
        {Board::League, LocalizationManager::English, "0123456789", "0123456789"},
        {Board::Marathon, LocalizationManager::English, "0123456789", "0123456789"},
    };
    for (const auto& test : cases) {
        LocalizationManager::ChangeLanguage(test.language);
        const LeaderboardPlayerInfo player{{.Nickname = test.nickname}};
        if (test.board == Board::League)
            row->Set(LeagueLeaderboardPlayerInfo{player, EventId}, false);
        else if (test.board == Board::Marathon)
            row->Set(MarathonLeaderboardPlayerInfo{player, EventId}, false);
        else
            row->Set(player);
        EXPECT_EQ(row->PlayerName(), test.shown) << test.nickname << " in language " << test.language;
    }
}

TEST_F(LeaderboardRows, AClaimPaysOnceEvenWhenItsBoardHasClosed)
{
    const int coins = ResourceManager::instance->GetCoins();
    hub.Answer<ClaimLeagueRewardReq>(ClaimLeagueRewardRes{.Result = true, .Reward = Coins(500)});
    hub.Answer<ClaimMarathonRewardReq>(ClaimMarathonRewardRes{.Result = true, .Reward = Coins(70)});

    row->Set(LeagueLeaderboardPlayerInfo{{{}, 1, 5}, EventId, true}, true);
    row->ClaimReward();
    // The second call comes before the engine has settled the first. The balance must still rise
    // by 500, not 1000.
    row->ClaimReward();
    engine.Settle();
    EXPECT_EQ(row->RewardText(), "دریافت شد");
    EXPECT_EQ(ResourceManager::instance->GetCoins(), coins + 500);

    row->Set(MarathonLeaderboardPlayerInfo{{{}, 1, 5}, EventId, true}, true);
    row->ClaimReward();
    // The row is gone before the answer is handled, yet the 70 coins must arrive: 500 + 70 = 570
    // over the starting balance.
    row.reset();
    engine.Settle();
    EXPECT_EQ(ResourceManager::instance->GetCoins(), coins + 570);
}

TEST_F(LeaderboardRows, ARefusedClaimPaysNothing)
{
    const int coins = ResourceManager::instance->GetCoins();
    // The refusal carries a reward all the same, so the payment has to depend on the result and
    // not on whether a reward is present.
    hub.Answer<ClaimLeagueRewardReq>(ClaimLeagueRewardRes{.Result = false, .Reward = Coins(500)});

    row->Set(LeagueLeaderboardPlayerInfo{{{}, 1, 5}, EventId, true}, true);
    row->ClaimReward();
    // Gives the message time to come up on screen before its text is looked for.
    engine.Advance(0.5s);

    EXPECT_TRUE(app.ShowsText(Texts::Get("Not_Valid")));
    EXPECT_FALSE(CanClaim());
    EXPECT_EQ(ResourceManager::instance->GetCoins(), coins);
}
