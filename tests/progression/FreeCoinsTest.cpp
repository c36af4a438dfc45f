#include "standin/families/FreeCoins.h"
#include "appdriver/AppTest.h"
#include "appdriver/EmbeddedHost.h"
#include "messages/hub/Shop.h"
#include "messages/hub/ShopConfiguration.h"
#include "progression/events/freecoins/FreeCoinPanel.h"
#include "shell/adverts/RewardedAdvert.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

using namespace nimbo;

namespace {

struct FreeCoins : AppTest {
    // A short period of one minute lets a test wait for the reset; the tests that need another end
    // of the period set PeriodEndsAt themselves.
    FreeCoins() { FreeCoinsState().periodSeconds = 60; }

    standin::FreeCoins& FreeCoinsState() { return standin::FreeCoins::Of(standIn); }

    // Enters the main scene if needed, then makes a new panel at each call and shows it in the
    // embedded host. The helpers below go through FreeCoinPanel::instance, so they need a panel to
    // be open.
    FreeCoinPanel& Open()
    {
        if (!IsInMainScene())
            EnterMainScene();
        auto* panel = UI_Manager::Instance->Create<FreeCoinPanel>();
        EmbeddedHost::Show(panel);
        engine.Settle();
        return *panel;
    }

    int ClientCoins() const { return NetworkManager::ActiveUser->Resource->Coin; }
    int Coins(const Record<GameConfigs::SocialFreeCoinData>& page) const { return page->Reward->Coin; }
    const GameConfigs::FreeCoin& Offers() const { return *standIn.configs.FreeCoinInfos; }
    WatchAdButtonInFreeCoin& AdvertButton() const { return *FreeCoinPanel::instance->WatchAdButton(); }
    QString Counter() const { return AdvertButton().WatchedAdsText(); }
    QString Shown() { return app.TextOf("watchAdButton"); }
    // Reads the time of the reset that the client holds, not the hub's, so it also shows whether
    // the client took it over.
    int SecondsToReset() const
    {
        return int(Clock::Instance->UtcNow().secsTo(NetworkManager::nextWatchAdTimeInFreeCoin));
    }

    // Taps, waits for the advert to start, ends it in the wanted way and leaves a second for the
    // claim and its reply. The button must be enabled when this is called.
    void WatchAdvert(bool toTheEnd = true)
    {
        app.Tap("watchAdButton");
        engine.Settle();
        if (toTheEnd)
            app.Adverts().WatchToTheEnd();
        else
            app.Adverts().CloseEarly();
        engine.Advance(1s);
    }
};

TEST_F(FreeCoins, TheOffersTakenAreHiddenAndTheWheelButtonFillsWhatIsLeft)
{
    // The wheel's button is wide when an even number of the three offers is left, as 2 or 0, and
    // narrow beside 3 or 1.
    const struct {
        bool verified, instagram, telegram;
        QStringList shown;
        bool wide;
    } cases[] = {
        {false, false, false, {"registerButton", "instagramButton", "telegramButton"}, false},
        {true, false, false, {"instagramButton", "telegramButton"}, true},
        {true, true, false, {"telegramButton"}, false},
        {true, true, true, {}, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.shown.join(' ').toStdString());
        Player().IsVerified = row.verified;
        Player().ClaimedInstagramReward = row.instagram;
        Player().ClaimedTelegramReward = row.telegram;
        EnterMainScene();
        FreeCoinPanel& panel = Open();

        for (const QString name : {"registerButton", "instagramButton", "telegramButton"})
            EXPECT_EQ(app.Shows(name), row.shown.contains(name)) << name.toStdString();
        EXPECT_TRUE(app.Shows("inviteFriendButton"));
        EXPECT_TRUE(app.Shows("watchAdButton"));
        EXPECT_EQ(panel.UseWideWheelButton(), row.wide);
        app.Stop();
    }
}

// A reward of four figures is grouped as the shop's are, in either language.
TEST_F(FreeCoins, ARewardOfFourFiguresIsGrouped)
{
    standIn.configs.FreeCoinInfos.Edit().Instagram.Edit().Reward.Edit().Coin = 1500;
    Open();
    EXPECT_EQ(app.TextOf("instagramButton/coinsText"), "+۱٬۵۰۰");
    LocalizationManager::ChangeLanguage(LocalizationManager::English);
    EXPECT_EQ(app.TextOf("instagramButton/coinsText"), "+1,500");
    // Back to the language the test began in, as the first check shows.
    LocalizationManager::ChangeLanguage(LocalizationManager::Persian);
}

TEST_F(FreeCoins, EachSocialPageIsOpenedAndPaidOnceASecondLater)
{
    const struct {
        const char* button;
        Record<GameConfigs::SocialFreeCoinData> page;
        QString flow;
    } cases[] = {
        {"instagramButton", Offers().Instagram, "Extra/Instagram"},
        {"telegramButton", Offers().Telegram, "Extra/Telegram"},
    };
    Open();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.button);
        const int coins = ClientCoins();
        // The claims are counted by name, so those of the page before have to go first.
        hub.ForgetReceived();

        app.Tap(row.button);
        // Half a second after the tap the page is open and the overlay up, but the claim is not
        // yet sent.
        engine.Advance(0.5s);
        EXPECT_EQ(app.OpenedUrls().last(), row.page->Url);
        EXPECT_TRUE(app.Shows("UI_LoadingPanel"));
        EXPECT_TRUE(hub.ReceivedNames().filter("Claim").isEmpty());

        // Now 1.5 seconds after the tap, past the one-second delay, the claim has been sent and
        // paid.
        engine.Advance(1s);
        EXPECT_EQ(hub.ReceivedNames().filter("Claim").size(), 1);
        EXPECT_EQ(ClientCoins(), coins + Coins(row.page));
        EXPECT_EQ(ClientCoins(), Player().Resource->Coin);
        EXPECT_TRUE(app.Analytics().flows.contains(QString("+%1 Coin %2").arg(Coins(row.page)).arg(row.flow)));
        EXPECT_FALSE(app.Shows(row.button));
        EXPECT_FALSE(app.Shows("UI_LoadingPanel"));
    }
    // The register offer is left alone beside the wheel's button.
    EXPECT_FALSE(FreeCoinPanel::instance->UseWideWheelButton());

    // The hub pays each page once, whatever the app asks.
    const int coins = ClientCoins();
    // Sent directly, since the button is hidden after the first payment. The hub must refuse it,
    // and the client must not add the coins on its own.
    FreeCoinPanel::instance->SendClaimInstagramReward();
    engine.Advance(1s);
    EXPECT_EQ(ClientCoins(), coins);
    EXPECT_EQ(Player().Resource->Coin, coins);
}

TEST_F(FreeCoins, ARefusedOrMissingSocialClaimLeavesTheOfferToTryAgain)
{
    FreeCoinPanel& panel = Open();
    const int coins = ClientCoins();
    // The offer survives a failure, so the same open panel serves both passes.
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused);
        if (refused)
            hub.Answer<ClaimInstagramRewardReq>(ClaimInstagramRewardRes{.Result = false});
        else
            hub.AnswerNull<ClaimInstagramRewardReq>();
        app.Tap("instagramButton");
        // Covers the second before the claim as well as its reply.
        engine.Advance(2s);

        EXPECT_EQ(ClientCoins(), coins);
        EXPECT_TRUE(app.Shows("instagramButton"));
        EXPECT_FALSE(app.Shows("UI_LoadingPanel"));
    }
    EXPECT_FALSE(NetworkManager::ActiveUser->ClaimedInstagramReward);
    (void)panel;
}

TEST_F(FreeCoins, ASocialClaimWhileTheHubIsAwayWaitsUnderTheOverlayForTheSession)
{
    Open();
    app.Tap("telegramButton");
    // Stops inside the second before the claim, so the connection is lost while the claim is still
    // to be sent.
    engine.Advance(0.5s);
    // New connections are refused before the old ones are dropped; the other way round the app
    // could be back at once.
    hub.RefuseConnections();
    hub.DropConnections();
    engine.Advance(3s);
    EXPECT_TRUE(app.Shows("UI_LoadingPanel"));
    EXPECT_TRUE(hub.Received<ClaimTelegramRewardReq>().empty());

    hub.AcceptConnections();
    ASSERT_TRUE(engine.AdvanceUntil(NetworkManager::IsConnected));
    engine.Advance(2s);
    // Exactly one: the claim that waited is sent after the return, and not repeated.
    EXPECT_EQ(hub.Received<ClaimTelegramRewardReq>().size(), 1u);
    EXPECT_TRUE(NetworkManager::ActiveUser->ClaimedTelegramReward);
    EXPECT_FALSE(app.Shows("UI_LoadingPanel"));
}

TEST_F(FreeCoins, AdvertsArePaidUpToTheLimitAndCountAgainAfterTheReset)
{
    Open();
    const int limit = Offers().WatchAd->WatchLimit;
    const int reward = Offers().WatchAd->Reward->Coin;
    EXPECT_EQ(Counter(), QString("0/%1").arg(limit));

    for (int watched = 1; watched <= limit; ++watched) {
        const int coins = ClientCoins();
        WatchAdvert();
        // The record is not cleared in the loop, so after the third advert, for example, it must
        // hold three claims.
        ASSERT_EQ(hub.Received<ClaimWatchAdRewardReq>().size(), std::size_t(watched));
        EXPECT_EQ(hub.Received<ClaimWatchAdRewardReq>().back().AdReward, AdReward::coin);
        EXPECT_EQ(ClientCoins(), coins + reward);
        EXPECT_EQ(ClientCoins(), Player().Resource->Coin);
        if (watched < limit) {
            EXPECT_EQ(Counter(), QString("%1/%2").arg(watched).arg(limit));
        }
    }
    EXPECT_TRUE(app.Analytics().flows.contains(QString("+%1 Coin Extra/Free_Coin").arg(reward)));

    // At the limit: the used mark, no coins, and the time to the reset.
    EXPECT_TRUE(app.Shows("recievedImage"));
    EXPECT_FALSE(app.Shows("coinAmountHolder"));
    EXPECT_FALSE(app.IsEnabled("watchAdButton"));
    const int left = SecondsToReset();
    // The period is 60 seconds, and the adverts watched so far take just a small part of it.
    EXPECT_GT(left, 50);
    EXPECT_TRUE(Shown().contains(AdvertButton().Timer()->Text()));
    // Called directly, past the disabled button, to show that the limit also holds in the method
    // itself.
    AdvertButton().WatchAd();
    engine.Settle();
    EXPECT_FALSE(app.Shows("SampleAdvert"));

    // Half a second after the reset the button is still closed, and two seconds later it is open
    // with its count back at 0.
    engine.Advance(std::chrono::seconds(left) + 0.5s);
    EXPECT_FALSE(app.IsEnabled("watchAdButton"));
    engine.Advance(2s);
    EXPECT_EQ(Counter(), QString("0/%1").arg(limit));
    EXPECT_TRUE(app.IsEnabled("watchAdButton"));
    WatchAdvert();
    EXPECT_EQ(Counter(), QString("1/%1").arg(limit));
    EXPECT_EQ(ClientCoins(), Player().Resource->Coin);

    Reconnect();
    EXPECT_EQ(ClientCoins(), Player().Resource->Coin);
    // The sign-in after the reconnect brings the hub's count, which must be that of the new period
    // and not the sum of both.
    EXPECT_EQ(NetworkManager::ActiveUser->AdsWatched, 1);
}

TEST_F(FreeCoins, TheFreeShovelComesOnceAndThenAfterAWait)
{
    FreeCoinsState().shovelWaitSeconds = 120;
    Open();
    // Made without a panel, as the shovel's claim and its waiting time do not depend on the coin
    // button.
    RewardedAdvert advert(nullptr, {"FreeShovel", "[Test]"});
    std::vector<ClaimWatchAdRewardRes> claims;
    const auto watch = [&] {
        advert.WatchForReward(AdReward::Shovel, [&](const ClaimWatchAdRewardRes& res) { claims.push_back(res); });
        engine.Settle();
        app.Adverts().WatchToTheEnd();
        engine.Advance(1s);
    };
    const int shovels = Player().Resource->Shovel;

    // The first watch pays and starts the 120 seconds. The second comes about a second later and
    // is refused with more than 100 left; after the wait the third pays again, which makes two
    // shovels from three adverts.
    watch();
    watch();
    engine.Advance(120s);
    watch();

    ASSERT_EQ(claims.size(), 3u);
    EXPECT_TRUE(claims[0].Result);
    EXPECT_EQ(claims[0].RemainingTimeToReset, 120);
    EXPECT_FALSE(claims[1].Result);
    EXPECT_GT(claims[1].RemainingTimeToReset, 100);
    EXPECT_TRUE(claims[2].Result);
    EXPECT_EQ(Player().Resource->Shovel, shovels + 2);
    EXPECT_EQ(Player().AdsWatched, 0) << "shovels count against no coin limit";
}

TEST_F(FreeCoins, AnAdvertClosedEarlyOrRefusedPaysNothing)
{
    Open();
    const int coins = ClientCoins();
    // Without the full advert no claim leaves the client, while the next one is claimed and
    // refused by the hub. Neither moves the coins or the counter.
    WatchAdvert(false);
    EXPECT_TRUE(hub.Received<ClaimWatchAdRewardReq>().empty());

    hub.Answer<ClaimWatchAdRewardReq>(ClaimWatchAdRewardRes{.Result = false});
    WatchAdvert();
    EXPECT_EQ(app.TextOf("SnackbarItem"), Texts::Get("Error"));
    EXPECT_EQ(ClientCoins(), coins);
    EXPECT_EQ(Counter(), QString("0/%1").arg(Offers().WatchAd->WatchLimit));
    EXPECT_TRUE(app.IsEnabled("watchAdButton"));
}

TEST_F(FreeCoins, AUsedLimitAtSignInCountsDownToTheResetItGave)
{
    // A limit reached by watching and a limit of 0 must look the same: used up, with the countdown
    // running.
    const struct {
        int limit;
        int watched;
    } cases[] = {{3, 3}, {0, 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.limit);
        standIn.configs.FreeCoinInfos.Edit().WatchAd.Edit().WatchLimit = row.limit;
        // Replaces the fixture's short period with thirty minutes, counted from the clock the app
        // runs on.
        FreeCoinsState().PeriodEndsAt.Set(Player().ID, DateTime::From(Clock::Instance->UtcNow().addSecs(30 * 60)));
        Player().AdsWatched = row.watched;
        EnterMainScene();
        Open();

        EXPECT_TRUE(app.Shows("recievedImage"));
        EXPECT_FALSE(app.IsEnabled("watchAdButton"));
        EXPECT_NEAR(SecondsToReset(), 30 * 60, 2);
        // The text is cut after the tens of seconds, so a time from 29:50 to 29:59 fits and the
        // moments spent on opening do not matter.
        EXPECT_TRUE(Shown().contains(Texts::Digits("00:29:5")));
        app.Stop();
    }
}

// With no adverts at all in a period, the end of one changes nothing, and the button does not check again and again.
TEST_F(FreeCoins, ALimitOfNoAdvertsRestsAfterTheReset)
{
    standIn.configs.FreeCoinInfos.Edit().WatchAd.Edit().WatchLimit = 0;
    FreeCoinsState().PeriodEndsAt.Set(Player().ID, DateTime::From(Clock::Instance->UtcNow().addSecs(30)));
    Open();
    // Goes three seconds past the end of the period, so the one check that follows a reset is over
    // before the counting starts.
    engine.Advance(33s);

    int refreshed = 0;
    // The connection lives as long as this object. It is declared after the counter and so
    // destroyed before it, which keeps the signal from reaching a counter that is gone.
    const QObject watching;
    QObject::connect(&AdvertButton(), &WatchAdButtonInFreeCoin::changed, &watching, [&refreshed] { ++refreshed; });
    engine.Advance(10s);
    EXPECT_EQ(refreshed, 0);
    EXPECT_TRUE(app.Shows("recievedImage"));
    EXPECT_FALSE(app.IsEnabled("watchAdButton"));
    EXPECT_TRUE(hub.Received<ClaimWatchAdRewardReq>().empty());
}

TEST_F(FreeCoins, TheRegisterOfferOpensTheRegistrationAndTheInviteOfferShares)
{
    Open();
    app.Tap("registerButton");
    engine.Advance(1s);
    EXPECT_TRUE(app.Shows("Window_ProfileRegPhone"));
    app.Stop();

    // The register offer is gone for a verified player, and the invite offer must work without it.
    Player().IsVerified = true;
    Open();
    app.Tap("inviteFriendButton");
    engine.Advance(1s);
    EXPECT_EQ(app.OtherApps().shared.size(), 1u);
}

} // namespace
