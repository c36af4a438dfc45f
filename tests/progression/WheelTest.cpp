/*
 * Plays the wheel of fortune from its button, through the draw, the turn and the claim, to the
 * credited prize, with the hub answering, refusing or going away. A fixed draw chooses the slot,
 * so the angle, the prize and the request can be worked out beforehand. Start sets the day's two
 * spins, a free one and one for an advert, and the time of their reset. The button's state, the
 * red dots and the saved reminder all follow from those. Most tests also check that no closed
 * wheel leaves an overlay or a locked back key behind.
 */
#include "appdriver/AppTest.h"
#include "appdriver/EmbeddedHost.h"
#include "appdriver/Reading.h"
#include "messages/hub/Profile.h"
#include "messages/hub/Shop.h"
#include "messages/hub/ShopConfiguration.h"
#include "platform/Lifecycle.h"
#include "progression/events/freecoins/FreeCoinPanel.h"
#include "progression/events/wheel/WheelOfFortuneButton.h"
#include "progression/events/wheel/WheelOfFortuneManager.h"
#include "progression/events/wheel/WheelOfFortunePanel.h"
#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "shell/reddots/RedDotManager.h"
#include "shell/wallet/ResourceManager.h"
#include "shell/windows/BackManager.h"
#include "standin/ScriptedClient.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

#include <QLineF>
#include <QPointer>
#include <cmath>

using namespace nimbo;
using State = WheelOfFortuneButton::State;

namespace {

// The stand-in's wheel, slot by slot: 50 coins, 2 tickets, 40 experience with 20 coins, 150 coins, 10 tickets,
// 80 experience, 100 coins and 1000 coins, weighted 20, 14, 10, 16, 4, 14, 20 and 2 out of 100.
constexpr double ForSlot3 = 0.5; // of the weights' sum: 50 falls in slot 3's share, from 44 to 60
// 40 of 100 falls in slot 2's share: the running weights are 20, 34 and 44, and 40 lies between
// the last two.
constexpr double ForSlot2 = 0.4;
constexpr int ResetIn = 600; // seconds from the start

// Every draw of the app gives the same value, so that the test chooses the slot.
struct FixedDraw : Random {
    double Value() override { return value; }
    double value = ForSlot3;
};

struct Wheel : AppTest {
    // The body runs before the members are destroyed, so Random::Instance points at the engine's
    // generator again before draw is gone.
    ~Wheel() override { Random::Instance = &engine.random; }

    static WheelOfFortuneManager& Manager() { return *WheelOfFortuneManager::instance; }
    static WheelOfFortuneButton& Button() { return *Manager().Button(); }
    // Null while no wheel is open, even though a closed panel is kept for the next spin. The tests
    // therefore use it as the sign that the wheel is open.
    static WheelOfFortunePanel* Panel()
    {
        return qobject_cast<WheelOfFortunePanel*>(UI_Manager::Instance->GetWindow(WindowType::WheelOfFortune));
    }
    double Rotation() { return app.Property("rotator", "rotation").toDouble(); }
    QString Toast() { return app.Shows("SnackbarItem") ? app.TextOf("SnackbarItem") : QString(); }
    static bool Dot(RedDotType type) { return RedDotManager::instance->IsRedDotActive(type); }
    static bool BackLocked() { return BackManager::instance->DontDoAnything(); }
    static int Coins() { return ResourceManager::instance->GetCoins(); }

    // The player's spins and reset time are set before the main scene is entered, and the button
    // is refreshed afterwards so that it shows them. resetAt keeps the moment for later
    // comparison.
    void Start(bool freeSpin = true, bool advertSpin = true)
    {
        Player().DailyRewardIsReady = freeSpin;
        Player().SecondDailyRewardIsReady = advertSpin;
        resetAt = engine.clock.UtcNow().addSecs(ResetIn);
        Player().DailyRewardResetTime = DateTime::From(resetAt);
        EnterMainScene();
        Button().RefreshButtonState();
    }

    // The button in the shop's free-coin section.
    FreeCoinPanel& ShowButton()
    {
        // The section is made and shown on its own, so that a test can reach the wheel's button
        // without going through the shop.
        auto* section = UI_Manager::Instance->Create<FreeCoinPanel>();
        EmbeddedHost::Show(section);
        engine.Advance(0.2s);
        return *section;
    }
    void TapButton()
    {
        app.Tap("startButton");
        engine.Advance(0.5s);
    }

    // From the button to the claim: the wheel, its start, its five seconds and the claim button.
    void SpinAndClaim()
    {
        // A failed ASSERT ends only this helper and not the test that called it, so the checks
        // after the call still run.
        ASSERT_TRUE(app.Shows("startWheelButton"));
        app.Tap("startWheelButton");
        // The turn takes five seconds; the extra tenth makes sure that it is over.
        engine.Advance(5.1s);
        ASSERT_TRUE(app.Shows("claimButton"));
        app.Tap("claimButton");
        engine.Advance(0.5s);
    }

    FixedDraw draw;
    QDateTime resetAt;
};

TEST_F(Wheel, ADaysTwoSpinsTurnToTheirDrawnSlotsAndPayWhatTheyShow)
{
    Start();
    ShowButton();
    EXPECT_EQ(Button().CurrentState(), State::FreeSpin);
    EXPECT_TRUE(app.Shows("tryNowText"));
    EXPECT_FALSE(app.Shows("watchAdHolder"));
    EXPECT_FALSE(app.Shows("recievedImage"));
    EXPECT_TRUE(Dot(RedDotType::WheelOfFortune));
    EXPECT_TRUE(Dot(RedDotType::ShopTab));
    // The prizes are measured from the coins the player starts with, as the test does not set
    // them.
    const int coins = Coins();

    TapButton();
    ASSERT_TRUE(Panel());
    EXPECT_EQ(app.Count("rewardTexts"), 8);
    EXPECT_EQ(app.Property("slot3/rewardTexts", "text"), Texts::Number(150));
    EXPECT_EQ(app.Property("slot3/rewardImages", "name"), "coin");
    EXPECT_EQ(app.Property("slot4/rewardImages", "name"), "ticket");
    EXPECT_FALSE(app.Shows("claimButton"));

    app.Tap("startWheelButton");
    engine.Advance(2.5s);
    EXPECT_TRUE(BackLocked());
    EXPECT_FALSE(app.Shows("startWheelButton"));
    EXPECT_FALSE(app.Shows("claimButton"));
    // Halfway through, the wheel must have passed its first turn and not yet have reached its end,
    // which a jump straight to the slot would not satisfy.
    EXPECT_GT(Rotation(), 360);
    EXPECT_LT(Rotation(), 1440 + 135);
    app.PressBack();
    engine.Advance(2.6s);
    // Four whole turns and slot 3, in five seconds, and the back key did nothing meanwhile.
    EXPECT_DOUBLE_EQ(Rotation(), 1440 + 135);
    EXPECT_EQ(Panel()->SlotUnderPointer(), 3);
    ASSERT_TRUE(app.Shows("claimButton"));
    // The end of the turn claims nothing by itself; the request waits for the button.
    EXPECT_TRUE(hub.Received<ClaimDailyRewardReq>().empty());

    app.Tap("claimButton");
    engine.Advance(1s);
    ASSERT_EQ(hub.Received<ClaimDailyRewardReq>().size(), 1u);
    EXPECT_FALSE(hub.Received<ClaimDailyRewardReq>()[0].IsSecondReward);
    EXPECT_EQ(hub.Received<ClaimDailyRewardReq>()[0].RewardInfo->Coin, 150);
    EXPECT_EQ(Coins(), coins + 150);
    EXPECT_EQ(Coins(), Player().Resource->Coin);
    EXPECT_TRUE(app.Analytics().flows.contains("+150 Coin Extra/Wheel"));
    // The outro has gone, with the back key's lock, and the advert spin is offered at once.
    EXPECT_FALSE(Panel());
    EXPECT_FALSE(BackLocked());
    EXPECT_FALSE(NetworkManager::ActiveUser->DailyRewardIsReady);
    EXPECT_EQ(Button().CurrentState(), State::AdvertSpin);
    EXPECT_TRUE(app.Shows("watchAdHolder"));
    EXPECT_TRUE(app.Shows("tryNowText"));
    ASSERT_EQ(app.TextOf("contentText"), Texts::Get("video2"));

    // The slot is drawn when the wheel opens and not when it starts to turn, so the value has to
    // change before the advert leads there.
    draw.value = ForSlot2;
    app.Tap("rightButton");
    engine.Advance(0.5s);
    EXPECT_TRUE(app.Analytics().events.contains("Ad:Wheel"));
    EXPECT_FALSE(app.Shows("UI_LoadingPanel"));
    app.Adverts().WatchToTheEnd();
    engine.Advance(0.5s);
    ASSERT_TRUE(Panel());
    EXPECT_TRUE(Panel()->IsSecondReward());
    EXPECT_EQ(app.Analytics().attributionEvents.size(), 1);

    // Noted before the claim, so that the level check the prize asks for can be told from earlier
    // ones.
    const std::size_t levelChecks = hub.Received<GetPlayerXPReq>().size();
    SpinAndClaim();
    engine.Advance(1s);
    ASSERT_EQ(hub.Received<ClaimDailyRewardReq>().size(), 2u);
    const ClaimDailyRewardReq second = hub.Received<ClaimDailyRewardReq>()[1];
    EXPECT_TRUE(second.IsSecondReward);
    // An experience prize goes without its coins, and asks for a level check.
    EXPECT_EQ(second.RewardInfo->XP, 40);
    EXPECT_EQ(second.RewardInfo->Coin, 0);
    EXPECT_EQ(Coins(), coins + 150);
    engine.Advance(3s);
    EXPECT_EQ(hub.Received<GetPlayerXPReq>().size(), levelChecks + 1);

    // Both used: the countdown to the reset, no dots, and the reminder saved for the reset.
    EXPECT_FALSE(Panel());
    EXPECT_FALSE(app.Shows("contentText"));
    EXPECT_EQ(Button().CurrentState(), State::Used);
    EXPECT_TRUE(app.Shows("recievedImage"));
    EXPECT_FALSE(app.Shows("tryNowText"));
    EXPECT_FALSE(app.Shows("watchAdHolder"));
    EXPECT_TRUE(Button().Timer()->IsRunning());
    EXPECT_EQ(app.TextOf("countDown"), Button().Timer()->Text());
    EXPECT_FALSE(app.Property("startButton", "enabled").toBool());
    EXPECT_FALSE(Dot(RedDotType::WheelOfFortune));
    EXPECT_FALSE(Dot(RedDotType::ShopTab));
    // The reminder is saved when the app is paused, so it can be read only after this. Its delay
    // is the time still left to the reset at that moment, less than ResetIn, since part of it has
    // passed.
    platform::Lifecycle::Instance->SetPaused(true);
    ASSERT_TRUE(app.Reminders().contains(100));
    EXPECT_NEAR(app.Reminders().at(100).delay.count(), engine.clock.UtcNow().msecsTo(resetAt) / 1000.0, 0.1);
    platform::Lifecycle::Instance->SetPaused(false);

    // At the reset both come back, with the caption, and the next reset is a day later.
    engine.Advance(Seconds(ResetIn));
    // The clock has moved ResetIn further from a point already past the start, so the reset now
    // lies behind it.
    EXPECT_EQ(Button().CurrentState(), State::FreeSpin);
    EXPECT_TRUE(app.Shows("tryNowText"));
    EXPECT_FALSE(app.Shows("recievedImage"));
    EXPECT_TRUE(NetworkManager::ActiveUser->SecondDailyRewardIsReady);
    // The app has moved its own copy of the reset time on by one day, with no reconnect in
    // between.
    EXPECT_EQ(NetworkManager::ActiveUser->DailyRewardResetTime.ToQDateTime(), resetAt.addDays(1));
    EXPECT_EQ(Manager().nextWheelTime, resetAt.addDays(1));
    EXPECT_TRUE(Dot(RedDotType::WheelOfFortune));

    // The stand-in has come to the same reset, and pays the new day's free spin.
    draw.value = ForSlot3;
    TapButton();
    SpinAndClaim();
    engine.Advance(1s);
    EXPECT_EQ(Coins(), Player().Resource->Coin);
    // Twice 150 from the two free spins; the advert spin between them paid experience and no
    // coins.
    EXPECT_EQ(Coins(), coins + 300);
    Reconnect();
    EXPECT_EQ(Coins(), coins + 300);
    // After the reconnect the flags still say that the new day's free spin is used and its advert
    // spin is left.
    EXPECT_FALSE(NetworkManager::ActiveUser->DailyRewardIsReady);
    EXPECT_TRUE(NetworkManager::ActiveUser->SecondDailyRewardIsReady);
}

TEST_F(Wheel, FromTheStartASpinToBeHadMarksTheShopAndBothUsedSaveTheReminder)
{
    // EnterMainScene is called directly and not through Start, so the dot has to come from the
    // app's own start and not from a refresh by the test.
    for (const bool used : {false, true}) {
        SCOPED_TRACE(used);
        Player().DailyRewardIsReady = Player().SecondDailyRewardIsReady = !used;
        EnterMainScene();
        EXPECT_EQ(Dot(RedDotType::ShopTab), !used);
        EXPECT_EQ(app.Shows("shopTabBtn/redDot"), !used);
        platform::Lifecycle::Instance->SetPaused(true);
        // While a spin is still to be had there is nothing to remind of, so the reminder is saved
        // only when both are used.
        EXPECT_EQ(app.Reminders().contains(100), used);
        platform::Lifecycle::Instance->SetPaused(false);
        app.Stop();
    }
}

TEST_F(Wheel, AnAdvertThatEndsWithoutItsRewardOpensNoWheelAndHoldsNothingOverTheApp)
{
    Start(false, true);
    ShowButton();
    EXPECT_EQ(Button().CurrentState(), State::AdvertSpin);

    TapButton();
    app.Adverts().CloseEarly();
    engine.Advance(2s);
    EXPECT_FALSE(Panel());
    EXPECT_FALSE(app.Shows("UI_LoadingPanel"));
    EXPECT_FALSE(BackLocked());
    EXPECT_TRUE(hub.Received<ClaimDailyRewardReq>().empty());
    EXPECT_EQ(Button().CurrentState(), State::AdvertSpin);

    // The button still answers, and the next advert watched to its end gives the spin.
    TapButton();
    // Both adverts are reported, the one closed early as well, because a report tells of the
    // showing and not of the reward.
    EXPECT_EQ(hub.Received<AdWatchedReq>().size(), 2u);
    app.Adverts().WatchToTheEnd();
    engine.Advance(0.5s);
    ASSERT_TRUE(Panel());
    EXPECT_TRUE(Panel()->IsSecondReward());
}

TEST_F(Wheel, AClaimThatFailsCreditsNothingAndTheWheelStillGoes)
{
    // Both failures show the same toast and credit nothing. They differ in the spin: a refusal
    // uses it up in the app, while a missing reply leaves it to be had.
    const struct {
        const char* name;
        // The rows pass lambdas that take auto&, so the type of hub is not known while they are
        // parsed. That is why they write template before Answer and AnswerNull.
        std::function<void(standin::FramedServer&)> answer;
        QString toast;
        bool spent;
    } cases[] = {
        {"refused", [](auto& hub) { hub.template Answer<ClaimDailyRewardReq>(ClaimDailyRewardRes{}); },
         Texts::Get("Error"), true},
        {"null", [](auto& hub) { hub.template AnswerNull<ClaimDailyRewardReq>(); }, Texts::Get("Error"), false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Start();
        const int coins = Coins();
        row.answer(hub);
        Button().StartClicked();
        engine.Advance(0.5s);
        SpinAndClaim();

        EXPECT_EQ(Toast(), row.toast);
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Player().Resource->Coin, coins);
        EXPECT_TRUE(app.Analytics().flows.filter("Extra/Wheel").isEmpty());
        EXPECT_EQ(NetworkManager::ActiveUser->DailyRewardIsReady, !row.spent);
        EXPECT_FALSE(Panel());
        EXPECT_FALSE(BackLocked());
        EXPECT_FALSE(app.Shows("UI_LoadingPanel"));
        // Takes the scripted answer away again, so that it does not reach into the next row.
        hub.Restore<ClaimDailyRewardReq>();
        app.Stop();
    }
}

TEST_F(Wheel, AClaimLostWithTheConnectionLetsTheWheelAndTheBackKeyGo)
{
    Start();
    // The held claim reaches the hub but gets no reply, so the connection breaks between the
    // request and its answer.
    hub.Hold<ClaimDailyRewardReq>();
    Button().StartClicked();
    engine.Advance(0.5s);
    SpinAndClaim();
    hub.DropConnections();
    ASSERT_TRUE(engine.AdvanceUntil([] { return NetworkManager::IsConnected(); }));
    engine.Advance(1s);
    EXPECT_FALSE(Panel());
    EXPECT_FALSE(BackLocked());
    // Only agreement is asked for, and not whether the prize was paid.
    EXPECT_EQ(Coins(), Player().Resource->Coin);
}

TEST_F(Wheel, BeforeItsSpinTheBackKeyClosesTheWheelWithoutAClaim)
{
    Start();
    Button().StartClicked();
    engine.Advance(0.5s);
    ASSERT_TRUE(Panel());
    app.PressBack();
    engine.Advance(0.5s);
    EXPECT_FALSE(Panel());
    EXPECT_TRUE(hub.Received<ClaimDailyRewardReq>().empty());
    // Closing the wheel before its spin uses nothing up, although a slot was already drawn for it.
    EXPECT_EQ(Button().CurrentState(), State::FreeSpin);
}

TEST_F(Wheel, TheWheelKeptForTheNextSpinComesBackAtRestWithThePrizesOfThatSpin)
{
    Start();
    Button().StartClicked();
    engine.Advance(0.5s);
    // A QPointer turns null when its object is destroyed, so the comparison further down can
    // succeed only if the same panel was kept and shown again.
    const QPointer<WheelOfFortunePanel> first = Panel();
    ASSERT_TRUE(first);
    SpinAndClaim();
    engine.Advance(1s);
    ASSERT_EQ(hub.Received<ClaimDailyRewardReq>().size(), 1u);
    EXPECT_FALSE(Panel());

    // Three prizes now, and the draw falls in the third one's share of their weights, 20, 14 and 10.
    auto& info = NetworkManager::Configs.Edit().Configs.Edit().DailyRewardInfo.Edit();
    const Records<RewardInfo> eight = info.Rewards;
    info.Rewards = Records<RewardInfo>(std::vector(eight.begin(), eight.begin() + 3));
    // The three weights make 44, and 0.9 of that is 39.6. That lies beyond 34, where the second
    // share ends, so the draw gives slot 2.
    draw.value = 0.9;
    // The advert spin that the dialog offers.
    app.Tap("rightButton");
    engine.Advance(0.5s);
    app.Adverts().WatchToTheEnd();
    engine.Advance(0.5s);
    ASSERT_TRUE(Panel());
    // The rest of these checks matter because it is the same panel: anything the first spin and
    // its outro left on it would still show.
    EXPECT_EQ(Panel(), first.data());
    EXPECT_TRUE(Panel()->IsSecondReward());
    EXPECT_EQ(Panel()->PrizeIndex(), 2);
    // The first spin ended at 1440 + 135 = 1575 degrees, so 0 shows that the wheel was turned back
    // when it opened.
    EXPECT_DOUBLE_EQ(Rotation(), 0);
    EXPECT_DOUBLE_EQ(app.Property("wheelOfFortunePanel", "opacity").toDouble(), 1);
    EXPECT_TRUE(app.Shows("startWheelButton"));
    EXPECT_FALSE(app.Shows("claimButton"));
    EXPECT_FALSE(BackLocked());
    EXPECT_EQ(app.Property("slot2/rewardTexts", "text"), Texts::Number(40));
    EXPECT_EQ(app.Property("slot2/rewardImages", "name"), "xp");
    // With three prizes the slots from 3 on are empty, and the text that slot 5 had on the first
    // opening must be gone.
    EXPECT_EQ(app.Property("slot5/rewardTexts", "text"), "");

    // It turns forward from rest to the new slot, and claims that slot's prize once.
    app.Tap("startWheelButton");
    engine.Advance(5.1s);
    // Four turns and two slots of 45 degrees, measured from 0 and not from where the first spin
    // stopped.
    EXPECT_DOUBLE_EQ(Rotation(), 1440 + 90);
    EXPECT_EQ(Panel()->SlotUnderPointer(), 2);
    ASSERT_TRUE(app.Shows("claimButton"));
    app.Tap("claimButton");
    engine.Advance(1s);
    ASSERT_EQ(hub.Received<ClaimDailyRewardReq>().size(), 2u);
    EXPECT_TRUE(hub.Received<ClaimDailyRewardReq>()[1].IsSecondReward);
    EXPECT_EQ(hub.Received<ClaimDailyRewardReq>()[1].RewardInfo->XP, 40);
    EXPECT_FALSE(Panel());
    EXPECT_FALSE(BackLocked());
}

// Closed and opened again, with and without a frame drawn between, so that the slices' new nodes of the scene graph now
// and then take the addresses of the old ones: every opening draws the slices as the first did.
TEST_F(Wheel, AWheelOpenedAgainAndAgainDrawsItsSlicesAsTheFirstTime)
{
    // Takes the picture of the whole app and cuts out the part where the wheel's background lies,
    // given in the coordinates of the scene.
    const auto drawnWheel = [this] {
        const QQuickItem* wheel = app.Find("rotatorBg");
        return app.Picture().copy(wheel->mapRectToScene(wheel->boundingRect()).toAlignedRect());
    };
    Start();
    Manager().OpenWheelOfFortune(false);
    engine.Advance(0.5s);
    ASSERT_TRUE(Panel());
    const QImage first = drawnWheel();
    for (int round = 0; round < 40; ++round) {
        Panel()->DisableObject();
        // Odd rounds draw a frame between closing and opening and even rounds do not, so both
        // orders are covered.
        if (round % 2 == 1)
            app.Picture();
        Manager().OpenWheelOfFortune(false);
        engine.Advance(0.5s);
        // The first opening came before the loop, so round 0 is the second one.
        ASSERT_EQ(drawnWheel(), first) << "opening " << round + 2;
    }
}

TEST_F(Wheel, TheDrawTakesTheFirstSlotWhoseRunningWeightReachesItAndOnlySlotsWithAPrize)
{
    Start();
    auto& info = NetworkManager::Configs.Edit().Configs.Edit().DailyRewardInfo.Edit();
    // Each row overwrites info.Rewards, so the full list is kept here to cut the rows' prizes
    // from.
    const Records<RewardInfo> eight = info.Rewards;
    // The draw is a share of the sum. With weights 1, 1 and 2 the sum is 4 and the running weights
    // are 1, 2 and 4. A target of 0.5 gives slot 0, and so does 1, as a share includes its upper
    // end. A target of 1.5 gives slot 1, and 4 gives slot 2. When the weights are all zero the
    // first slot is taken.
    const struct {
        List<float> weights;
        // With three prizes the weight of 5 in slot 3 is left out: the sum is 4 and not 9, and
        // 0.99 of it, 3.96, gives slot 2. A ninth weight is left out in the same way. A list
        // shorter than the wheel is allowed, so weights 1 and 3 give slot 1 for 3.96.
        std::size_t prizes;
        double draw; // of the weights' sum
        int slot;
    } cases[] = {
        {{1, 1, 2, 0, 0, 0, 0, 0}, 8, 0.5 / 4, 0},
        {{1, 1, 2, 0, 0, 0, 0, 0}, 8, 1.0 / 4, 0},
        {{1, 1, 2, 0, 0, 0, 0, 0}, 8, 1.5 / 4, 1},
        {{1, 1, 2, 0, 0, 0, 0, 0}, 8, 1.0, 2},
        {{0, 0, 0, 0, 0, 0, 0, 0}, 8, 0.7, 0},
        // Beyond the prizes, or beyond the wheel, a weight counts for nothing.
        {{1, 1, 2, 5, 0, 0, 0, 0}, 3, 0.99, 2},
        {{0, 0, 0, 0, 0, 0, 0, 0, 9}, 8, 0.99, 0},
        {{1, 3}, 8, 0.99, 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.draw);
        info.DailyRewardChances = row.weights;
        info.Rewards = Records<RewardInfo>(std::vector(eight.begin(), eight.begin() + row.prizes));
        draw.value = row.draw;
        EXPECT_EQ(WheelOfFortuneManager::DrawSlot(), row.slot);
    }

    // A short wheel shows blanks where it has no prize, and a wheel without prizes does not open.
    info.Rewards = Records<RewardInfo>(std::vector(eight.begin(), eight.begin() + 3));
    draw.value = 0;
    Button().StartClicked();
    engine.Advance(0.5s);
    ASSERT_TRUE(Panel());
    EXPECT_EQ(app.Property("slot2/rewardTexts", "text"), Texts::Number(40));
    EXPECT_EQ(app.Property("slot2/rewardImages", "name"), "xp");
    EXPECT_EQ(app.Property("slot5/rewardTexts", "text"), "");
    app.PressBack();
    engine.Advance(0.5s);
    info.Rewards = Records<RewardInfo>::Empty();
    Button().StartClicked();
    engine.Advance(0.5s);
    EXPECT_FALSE(Panel());
}

TEST_F(Wheel, EveryAmountReadsUprightWhereverTheWheelHasTurnedIt)
{
    // A tilt below 90 degrees means that the text is not upside down. The label passed in says at
    // which moment of the turn a slot failed.
    const auto checkAll = [this](const char* when) {
        for (int slot = 0; slot < 8; ++slot)
            EXPECT_LT(TiltOf(*app.Find(QString("slot%1/rewardTexts").arg(slot))), 90)
                << "slot " << slot << ", " << when;
    };
    Start();
    ShowButton();
    TapButton();
    ASSERT_TRUE(Panel());
    ThroughATurn(
        engine, [this] { app.Tap("startWheelButton"); }, 10, 0.37s, 2s, checkAll);
    // The claim button comes only after the turn, so the wheel had come to rest by the time the
    // helper returned.
    EXPECT_TRUE(app.Shows("claimButton"));
}

TEST_F(Wheel, ASlotShowsItsExperienceFirstThenItsCoinsAndElseItsTickets)
{
    // Experience goes before coins and coins before tickets: 100 coins with 50 experience reads as
    // 50 of the kind Xp. A reward with nothing in it falls through to the last kind and reads as 0
    // tickets.
    const struct {
        RewardInfo reward;
        int amount;
        WheelOfFortunePanel::PrizeKind kind;
    } cases[] = {
        {{{.Coin = 100, .XP = 50}}, 50, WheelOfFortunePanel::PrizeKind::Xp},
        {{{.Coin = 100, .Ticket = 3}}, 100, WheelOfFortunePanel::PrizeKind::Coin},
        {{{.Ticket = 3}}, 3, WheelOfFortunePanel::PrizeKind::Ticket},
        {{}, 0, WheelOfFortunePanel::PrizeKind::Ticket},
    };
    for (const auto& row : cases)
        EXPECT_EQ(WheelOfFortunePanel::Shown(row.reward), std::pair(row.amount, row.kind));
}

TEST_F(Wheel, TheButtonsStateFollowsTheSpinsAndItsWidthTheFreeCoinSection)
{
    // A registered player sees the two social offers, and an even count leaves the wheel a whole row. A guest's three
    // leave it the half row beside Telegram, under Instagram. Either way its caption reads whole.
    const struct {
        bool ready, second, registered;
        State state;
        bool tryNow;
        int width;
    } cases[] = {
        {true, true, true, State::FreeSpin, true, 1020},    {true, false, false, State::FreeSpin, true, 495},
        {false, true, true, State::AdvertSpin, true, 1020}, {false, true, false, State::AdvertSpin, true, 495},
        {false, false, false, State::Used, false, 495},
    };
    Start();
    FreeCoinPanel& section = ShowButton();
    // Gives an item's place in the coordinates of the scene, so that buttons with different
    // parents can be compared.
    const auto place = [this](const char* name) {
        const QQuickItem* item = app.Find(name);
        return item->mapRectToScene(item->boundingRect());
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(int(row.state));
        // The rows share one running app: the flags are written into its user, and the section is
        // then told to read them again.
        auto& user = NetworkManager::ActiveUser.Edit();
        user.DailyRewardIsReady = row.ready;
        user.SecondDailyRewardIsReady = row.second;
        user.IsVerified = row.registered;
        section.RefreshButtonsState();
        engine.Advance(0.2s);
        EXPECT_EQ(Button().CurrentState(), row.state);
        EXPECT_EQ(app.Shows("tryNowText"), row.tryNow);
        if (row.tryNow) {
            EXPECT_FALSE(app.Property("tryNowText", "truncated").toBool());
        }
        ASSERT_TRUE(app.Shows("wofText"));
        EXPECT_EQ(app.TextOf("wofText"), Texts::Get("Wheel_Title"));
        EXPECT_FALSE(app.Property("wofText", "truncated").toBool());
        EXPECT_EQ(app.Shows("fakeButton"), row.width == 1020);
        EXPECT_EQ(Button().ButtonWidth(), row.width);
        // The countdown belongs to the state with no spin left, so it has to stop again if a row
        // brings a spin back.
        EXPECT_EQ(Button().Timer()->IsRunning(), row.state == State::Used);
        EXPECT_EQ(Dot(RedDotType::ShopTab), row.ready || row.second);

        const QRectF wheel = place("startButton"), telegram = place("telegramButton"),
                     instagram = place("instagramButton");
        // In the wide layout the wheel lies under both social buttons and reaches from the outer
        // edge of one to that of the other; min and max leave open which of them is on the left.
        // In the narrow one it shares Telegram's row and Instagram's column.
        if (row.width == 1020) {
            EXPECT_NEAR(instagram.top(), telegram.top(), 1);
            EXPECT_GT(wheel.top(), telegram.bottom());
            EXPECT_NEAR(wheel.left(), std::min(instagram.left(), telegram.left()), 1);
            EXPECT_NEAR(wheel.right(), std::max(instagram.right(), telegram.right()), 1);
        } else {
            EXPECT_NEAR(wheel.top(), telegram.top(), 1);
            EXPECT_NEAR(wheel.left(), instagram.left(), 1);
            EXPECT_NEAR(wheel.right(), instagram.right(), 1);
        }
    }
}

TEST_F(Wheel, NoWheelOpensAndNoAdvertIsOfferedWhileATutorialRunsOrBeforeThePublicGroupsOne)
{
    Player().PublicGroupTutorialEnded = false;
    Start(false, true);
    Manager().WatchAdForSecondWheel();
    engine.Advance(0.5s);
    EXPECT_FALSE(app.Shows("contentText"));
    // The log line shows that the call got as far as seeing the advert spin ready, so the missing
    // dialog is due to the tutorial that has not ended and not to a missing spin.
    EXPECT_TRUE(engine.Logged("secondDailyReward: True"));

    // The port is handed the address of this object, so it is static and stays valid after the
    // test's body has ended.
    static struct : shell::TutorialState {
        bool IsInTutorial() const override { return true; }
    } running;
    // The public groups' tutorial now counts as ended and a free spin is ready, so the running
    // tutorial is the one thing left to stop the wheel.
    NetworkManager::ActiveUser.Edit().PublicGroupTutorialEnded = true;
    NetworkManager::ActiveUser.Edit().DailyRewardIsReady = true;
    shell::tutorial.Connect(&Manager(), &running);
    Manager().WatchAdForSecondWheel();
    Button().RefreshButtonState();
    Button().StartClicked();
    engine.Advance(0.5s);
    EXPECT_FALSE(app.Shows("contentText"));
    EXPECT_FALSE(Panel());
    // The click did reach the opening of the wheel, which then turned back, so the missing panel
    // is not just a tap that went nowhere.
    EXPECT_TRUE(engine.Logged("[WheelOfFortuneManager] OpenWheelOfFortune isSecond False"));
}

TEST_F(Wheel, TheStandInPaysOnlyAConfiguredPrizeForASpinStillDue)
{
    Player().Resource.Edit().Coin = 0;
    standin::ScriptedClient player(standIn, app.DeviceId());
    const auto claim = [&](RewardInfo reward, bool second) {
        return player.Ask<ClaimDailyRewardRes>(ClaimDailyRewardReq{.RewardInfo = reward, .IsSecondReward = second})
            ->Result;
    };
    // No slot holds 151 coins. The next claim names a slot's full content, 20 coins and 40
    // experience, and is refused as well, because such a prize is to be claimed by its experience
    // alone.
    EXPECT_FALSE(claim({{.Coin = 151}}, false));
    EXPECT_FALSE(claim({{.Coin = 20, .XP = 40}}, false));
    EXPECT_TRUE(claim({{.XP = 40}}, false));
    // 150 coins is a real prize, but the claim before it has used the free spin. The advert spin
    // is counted apart, so the same prize is paid there once and then refused.
    EXPECT_FALSE(claim({{.Coin = 150}}, false));
    EXPECT_TRUE(claim({{.Coin = 150}}, true));
    EXPECT_FALSE(claim({{.Coin = 150}}, true));
    // The coins started at 0 and 150 was granted once, so a refused claim that still paid would
    // show here.
    EXPECT_EQ(Player().Resource->Coin, 150);
    EXPECT_EQ(Player().CurrentXpLevel->ClaimedXp, 40);
}

} // namespace
