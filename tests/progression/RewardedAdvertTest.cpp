#include "progression/events/RewardedAdvert.h"
#include "appdriver/AppTest.h"
#include "messages/hub/Shop.h"
#include "messages/hub/ShopConfiguration.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

using namespace nimbo;
using AdService = GameConfigs::AdService;

namespace {

const AdService Adivery{"Adivery", true, 1};
const AdService OM{"OM", true, 2};

struct RewardedAdverts : AppTest {
    void StartWith(const std::vector<AdService>& services)
    {
        standIn.configs.Ad.Edit().Services.Edit().assign(services.begin(), services.end());
        EnterMainScene();
        advert = std::make_unique<RewardedAdvert>(nullptr, RewardedAdvert::Feature{"FreeCoin", "[Test]"});
    }

    // Watches for coins, and keeps each answer of the hub.
    bool WatchForCoins()
    {
        // The answer lands in claims through the captured fixture, so a test with several rounds
        // has to clear the list between them.
        const bool shown = advert->WatchForReward(AdReward::coin,
                                                  [this](const ClaimWatchAdRewardRes& res) { claims.push_back(res); });
        engine.Settle();
        return shown;
    }

    std::vector<AdWatchedReq> Reports() const { return hub.Received<AdWatchedReq>(); }
    std::size_t ClaimsSent() const { return hub.Received<ClaimWatchAdRewardReq>().size(); }

    std::unique_ptr<RewardedAdvert> advert;
    std::vector<ClaimWatchAdRewardRes> claims;
};

TEST_F(RewardedAdverts, AnAdvertWatchedToItsEndClaimsItsRewardOnce)
{
    for (const AdService& service : {Adivery, OM}) {
        SCOPED_TRACE(service.Name.toStdString());
        StartWith({service});
        hub.Answer<ClaimWatchAdRewardReq>(ClaimWatchAdRewardRes{.Result = true, .AdsWatched = 1});

        EXPECT_TRUE(WatchForCoins());
        // The report is out while the advert is still on screen, before it is known whether the
        // reward will be earned.
        ASSERT_EQ(Reports().size(), 1u);
        EXPECT_TRUE(Reports()[0].Result);
        EXPECT_EQ(Reports()[0].Network, service.Name);
        EXPECT_TRUE(app.Analytics().events.contains("Ad:FreeCoin"));
        EXPECT_FALSE(app.Shows("UI_LoadingPanel"));

        app.Adverts().WatchToTheEnd();
        // A service that tells of the same end twice.
        advert->OnAdFinished(advert->CurrentAdvert(), true, service.Name);
        engine.Settle();

        // The second end carried the current advert's own number, so the number alone could not
        // turn it away. The log line checked below shows that the repeat was recognised as one.
        ASSERT_EQ(hub.Received<ClaimWatchAdRewardReq>().size(), 1u);
        EXPECT_EQ(hub.Received<ClaimWatchAdRewardReq>()[0].AdReward, AdReward::coin);
        ASSERT_EQ(claims.size(), 1u);
        EXPECT_EQ(claims[0].AdsWatched, 1);
        EXPECT_EQ(app.Analytics().attributionEvents.size(), 1);
        EXPECT_TRUE(engine.Logged("[Test] isOnAdFinishedCallbackCalled == true"));
        EXPECT_FALSE(app.Shows("UI_LoadingPanel"));
        // The next round uses the same hub and fixture. Without these three steps its counts of
        // one would find two.
        app.Stop();
        hub.ForgetReceived();
        claims.clear();
    }
}

TEST_F(RewardedAdverts, AnAdvertClosedEarlyClaimsNothingAndHoldsNothingOverTheApp)
{
    for (const AdService& service : {Adivery, OM}) {
        SCOPED_TRACE(service.Name.toStdString());
        StartWith({service});

        EXPECT_TRUE(WatchForCoins());
        app.Adverts().CloseEarly();
        // Two seconds pass before the counts of nothing are read, so a claim sent after a short
        // delay would be caught as well.
        engine.Advance(2s);

        EXPECT_EQ(ClaimsSent(), 0u);
        EXPECT_TRUE(app.Analytics().attributionEvents.empty());
        EXPECT_FALSE(app.Shows("UI_LoadingPanel"));
        EXPECT_FALSE(app.Shows("SampleAdvert"));

        // The next advert is claimed as usual, and the late end of the earlier one counts for nothing.
        EXPECT_TRUE(WatchForCoins());
        // One less than the current number means the advert closed early, so its success must not
        // be credited to the one now on screen.
        advert->OnAdFinished(advert->CurrentAdvert() - 1, true, service.Name);
        engine.Settle();
        EXPECT_EQ(ClaimsSent(), 0u);
        app.Adverts().WatchToTheEnd();
        engine.Settle();
        EXPECT_EQ(ClaimsSent(), 1u);
        app.Stop();
        hub.ForgetReceived();
    }
}

TEST_F(RewardedAdverts, WithNoAdvertTheHubAndThePlayerAreToldAndNothingIsClaimed)
{
    // The two flags change only what the analytics hear: with both off nothing is recorded, with
    // both on the failed request is logged under the feature's name and its end is attributed
    // once. The toast, the report and the missing reward are the same in both rows.
    const struct {
        bool tellsRequestFailure;
        bool attributesEveryEnd;
        QStringList events;
        int attributions;
    } cases[] = {
        {false, false, {}, 0},
        {true, true, {"AdRequest:Wheel"}, 1},
    };
    StartWith({});
    for (const auto& row : cases) {
        SCOPED_TRACE(row.tellsRequestFailure);
        app.Analytics().events.clear();
        app.Analytics().attributionEvents.clear();
        hub.ForgetReceived();
        // This replaces the advert that StartWith made, while the app runs on through both rows.
        advert = std::make_unique<RewardedAdvert>(
            nullptr, RewardedAdvert::Feature{"Wheel", "[Test]", row.tellsRequestFailure, row.attributesEveryEnd});
        bool rewarded = false;

        EXPECT_FALSE(advert->Watch([&] { rewarded = true; }));
        engine.Advance(1s);

        EXPECT_EQ(app.TextOf("SnackbarItem"), Texts::Get("No_Ad"));
        ASSERT_EQ(Reports().size(), 1u);
        EXPECT_FALSE(Reports()[0].Result);
        EXPECT_EQ(Reports()[0].Network, "Holvi");
        EXPECT_EQ(app.Analytics().events, row.events);
        EXPECT_EQ(app.Analytics().attributionEvents.size(), row.attributions);
        EXPECT_FALSE(rewarded);
        EXPECT_FALSE(app.Shows("UI_LoadingPanel"));
    }
}

TEST_F(RewardedAdverts, ARewardEarnedWhileTheHubIsAwayIsClaimedUnderTheOverlayOnceTheSessionIsBack)
{
    StartWith({Adivery});
    EXPECT_TRUE(WatchForCoins());
    // New connections are refused before the old one is dropped, or the app could be back in a
    // session before the advert ends.
    hub.RefuseConnections();
    hub.DropConnections();
    engine.Advance(1s);

    app.Adverts().WatchToTheEnd();
    engine.Advance(2s);
    EXPECT_TRUE(app.Shows("UI_LoadingPanel"));
    EXPECT_EQ(ClaimsSent(), 0u);

    hub.AcceptConnections();
    engine.Advance(30s);
    // Checked before the claim, so that a slow reconnect is not mistaken for a lost reward.
    ASSERT_TRUE(NetworkManager::IsConnected());
    EXPECT_EQ(ClaimsSent(), 1u);
    EXPECT_FALSE(app.Shows("UI_LoadingPanel"));
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_TRUE(claims[0].Result);
}

TEST_F(RewardedAdverts, AFeatureWithoutAClaimOfItsOwnGoesOnOnceTheSessionIsAuthenticated)
{
    StartWith({OM});
    int rewarded = 0;
    // Watch hands the reward to a plain callback and sends no claim, so the callback itself has to
    // wait for the session. Counting the calls, rather than setting a flag, would show a second
    // one.
    EXPECT_TRUE(advert->Watch([&] { ++rewarded; }));
    engine.Settle();
    hub.RefuseConnections();
    hub.DropConnections();
    engine.Advance(1s);

    app.Adverts().WatchToTheEnd();
    engine.Advance(2s);
    EXPECT_EQ(rewarded, 0);

    hub.AcceptConnections();
    engine.Advance(30s);
    EXPECT_EQ(rewarded, 1);
}

} // namespace
