/*
 * Checks what the analytics front hands to the service, which a fake records as plain text. Events
 * reach the front by direct calls or through wallet changes in the resource manager. The tests
 * then compare the fake's lists of flows, events and errors, in order and in full, so a missing or
 * doubled entry fails. Some let the fake fail a set number of calls to see where the failure is
 * reported.
 */
#include "appdriver/AppTest.h"
#include "engine/SceneManager.h"
#include "messages/hub/Resources.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/Ports.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Front = GameAnalyticsManager;

using Analytics = AppTest;

TEST_F(Analytics, AFirstStartReportsTheBuildThePlayerAndOnlyOnceTheFirstWallet)
{
    EnterMainScene();

    EXPECT_EQ(app.Analytics().build, "1050");
    EXPECT_EQ(app.Analytics().userId, QString::number(Player().ID));
    EXPECT_THAT(app.Analytics().dimensions, ElementsAre(testing::Pair(1, "Local"), testing::Pair(2, "Myket")));
    EXPECT_THAT(app.Analytics().flows, ElementsAre("+10 Ticket Extra/initialTicket", "+1000 Coin Extra/initialCoin"));

    // The lists start afresh with the second start: the two flows above are gone, and a wallet
    // that already exists adds none.
    EnterMainScene();
    EXPECT_THAT(app.Analytics().flows, IsEmpty());
}

TEST_F(Analytics, WalletChangesBecomeFlowsOnceEach)
{
    // One game's worth of changes. The 20 is added to the reward's coins, so 100 + 20 gives one
    // flow of +120. The gift makes no flow, and neither does the XP source of 0. Clearing first
    // drops whatever the start itself reported.
    const auto flowsOfAGame = [this] {
        app.Analytics().flows.clear();
        nimbo::RewardInfo reward;
        reward.Coin = 100;
        reward.Ticket = 2;
        reward.XP = 15;
        reward.Gift = 4;
        nimbo::CostInfo fee;
        fee.Coin = 30;
        fee.Ticket = 1;
        ResourceManager::instance->DecreaseCost(fee, "Game", "Quiz_0");
        ResourceManager::instance->IncreaseReward(reward, 20, "Game", "Quiz_1");
        Front::XpSource("Game", "Nothing", 0);
        return app.Analytics().flows;
    };
    const QStringList expected{"-30 Coin Game/Quiz_0", "-1 Ticket Game/Quiz_0", "+120 Coin Game/Quiz_1",
                               "+2 Ticket Game/Quiz_1", "+15 XP Game/Quiz_1"};
    EnterMainScene();
    engine.Advance(100ms);
    EXPECT_EQ(flowsOfAGame(), expected);

    Front::Instance->SetActive(false);
    EXPECT_THAT(flowsOfAGame(), IsEmpty());
    Front::Instance->SetActive(true);
    EXPECT_EQ(flowsOfAGame(), expected);

    // Passing through the loading scene again must not attach the front to the wallet twice, or
    // each flow would be listed double.
    SceneManager::Instance->LoadScene(Scenes::Loading);
    engine.Advance(5s);
    ASSERT_TRUE(IsInMainScene());
    EXPECT_EQ(flowsOfAGame(), expected);
}

TEST_F(Analytics, TutorialStepsGoUnderTheConfiguredKindOfTutorial)
{
    // The kind of tutorial decides only the fate of the plain step: its own category for 0, the
    // second category for 1, nothing for 2. The all-games step is sent in every row.
    const std::pair<int, QStringList> rows[] = {
        {0, {"Tutorial:Probe", "Tut_type2:ProbeAll"}},
        {1, {"Tut_type2:Probe", "Tut_type2:ProbeAll"}},
        {2, {"Tut_type2:ProbeAll"}},
    };
    for (const auto& [type, events] : rows) {
        standIn.configs.TutorialType = nimbo::TutorialTypeItem(type);
        EnterMainScene();
        Front::TutorialStep("Probe");
        Front::TutorialStepAllGames("ProbeAll");
        // The filter keeps the app's own events out of the comparison. It matches part of a text,
        // so it finds ProbeAll as well.
        EXPECT_EQ(app.Analytics().events.filter("Probe"), events);
    }
}

TEST_F(Analytics, ErrorsNameThePlayerOnceThereIsOne)
{
    // Maintenance keeps the app from getting a player, so the early error carries no identifier.
    standIn.discovery.UnderMaintenance = 1;
    StartApp();
    Front::SendErrorEvent("early");
    EXPECT_THAT(app.Analytics().errors, ElementsAre("error: early"));

    standIn.discovery.UnderMaintenance = 0;
    EnterMainScene();
    Front::SendErrorEvent("late");
    Front::SendInfoEvent("note");
    const QString id = QString::number(Player().ID);
    EXPECT_THAT(app.Analytics().errors, ElementsAre("error: PlayerId: " + id + "\nlate", "info: " + id + "\nnote"));
}

TEST_F(Analytics, AFailingServiceIsReportedAndNeverReachesTheCaller)
{
    EnterMainScene();
    FakeAnalytics& service = app.Analytics();
    const std::pair<void (*)(), QString> rows[] = {
        {[] { Front::DesignEvent("Click", 2); }, "GameAnalyticsScript: "},
        {[] { Front::SetDimention1("Local"); }, "GameAnalyticsScript > setDimention1 "},
        {[] { Front::TicketSink("Game", "%2", 3); }, "GameAnalyticsScript > ticketSink Game %2 3 "},
        {[] { Front::XpSource("Game", "Quiz_0", 3); }, ""},
    };
    for (const auto& [call, prefix] : rows) {
        // Only the call itself fails; the report about it then gets through. Taking the errors out
        // with an exchange leaves an empty list for the next row.
        service.failures = 1;
        call();
        EXPECT_THAT(std::exchange(service.errors, {}),
                    ElementsAre(QString("critical: PlayerId: %1\n").arg(Player().ID) + prefix + "out of order"));
    }

    service.failures = 100;
    Front::DesignEvent("Click");
    Front::SetCustomUserId(7);
    // Three calls failed, 100 - 97: the design event, the report of its failure, and the user
    // identifier. With the report failing too, the log is where the failures can be found.
    EXPECT_EQ(service.failures, 97);
    EXPECT_TRUE(engine.Logged("GameAnalyticsScript: out of order"));
    EXPECT_TRUE(engine.Logged("GameAnalyticsScript: SetCustomUserIdout of order"));
}
