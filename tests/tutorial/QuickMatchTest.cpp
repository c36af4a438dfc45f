#include "appdriver/FirstRunTest.h"
#include "lobby/home/UI_GamePanel.h"
#include "lobby/tutorial/QuickMatchTutorialPhase.h"
#include "lobby/tutorial/TutorialManager.h"
#include "messages/hub/GameSession.h"
#include "messages/hub/Rooms.h"
#include "shell/UI_Manager.h"
#include "shell/windows/UI_LoadingPanel.h"
#include "standin/families/Levels.h"
#include "transport/session/NetworkManager.h"
#include "transport/storage/DataPersistanceUtility.h"
#include "ui/stage/Stage.h"
#include "ui/text/Texts.h"

using namespace nimbo;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

struct QuickMatchTutorial : FirstRunTest {
    static constexpr int TutorialCoins = 100;
    static constexpr int TutorialXp = 20;

    static bool IsRunning() { return shell::tutorial->IsInTutorial(); }
    bool ShowsOverlay() { return app.Shows("QuickMatchTutorialPhase"); }
    bool Blocks() { return ShowsOverlay() && Phase().CatchesTouches(); }
    static bool IsBusy() { return UI_Manager::Instance->loadingPanel->IsActiveSelf(); }
    static bool Scrolls() { return UI_GamePanel::instance->property("scrollInteractable").toBool(); }
    // The box's words, if it shows.
    QString Box()
    {
        const QString text = "QuickMatchTutorialPhase/descriptionText";
        return app.Shows(text) ? app.TextOf(text) : QString();
    }

    static QuickMatchTutorialPhase& Phase()
    {
        return *TutorialManager::instance->FindAll<QuickMatchTutorialPhase>().at(0);
    }

    // The hole lies over the control, which is on the screen.
    bool Overlays(const QString& control)
    {
        const QQuickItem* hole = app.Find("QuickMatchTutorialPhase/mask");
        const QQuickItem* item = app.Find(control);
        if (!hole || !item || hole->width() <= 0)
            return false;
        const QQuickItem* canvas = &Stage::Instance->Canvas();
        const QRectF place = item->mapRectToItem(canvas, item->boundingRect());
        return !place.isEmpty() && hole->mapRectToItem(canvas, hole->boundingRect()).contains(place.center());
    }

    void Continue()
    {
        app.Tap("QuickMatchTutorialPhase/okButton");
        engine.Advance(1s);
    }

    void Pick(const QString& control)
    {
        app.Tap(control);
        engine.Advance(1s);
    }

    // The first game through the kind's own road, on the tile that D1 points at.
    void PlayFirstGame(TutorialTypeItem kind)
    {
        Pick(tile);
        if (kind == TutorialTypeItem::AllGameAvailable)
            Pick("cardButton[0]");
        Preload();
        PlayAndWin(kind == TutorialTypeItem::Default);
    }

    // From the achievement of the first game to the end of the phase, with what each step shows.
    void FromTheAchievementToTheEnd()
    {
        // E holds the screen until the achievement's pop-up, which lies above it.
        engine.Advance(5s);
        ASSERT_TRUE(app.Shows("gotoProfileBtn"));
        EXPECT_TRUE(Blocks());
        EXPECT_EQ(Box(), "");
        TakeEveryAchievement();
        EXPECT_EQ(Box(), Texts::Get("Tut_QuickMatch6"));
        EXPECT_TRUE(Blocks());

        Continue();
        EXPECT_TRUE(Overlays("achsParent"));
        EXPECT_EQ(Box(), Texts::Get("Tut_QuickMatch8"));
        // These two steps are taken up only through their hole: the profile's own buttons keep still, where they
        // would leave the hint over the lobby or the settings.
        const auto tapAround = [this](const QString& step) {
            for (const QString button : {"backFromProfielPanelBtn", "settingBtn"}) {
                Pick(button);
                EXPECT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::RegisterLogin)) << qPrintable(step + button);
                EXPECT_FALSE(UI_Manager::Instance->IsWindowOpen(WindowType::ProfileSetting))
                    << qPrintable(step + button);
            }
        };
        tapAround("H2 ");
        EXPECT_EQ(Box(), Texts::Get("Tut_QuickMatch8"));
        Pick("achItem[0]");
        EXPECT_TRUE(Overlays("setHeadlineBtn"));
        EXPECT_TRUE(app.Shows("QuickMatchTutorialPhase/hand"));
        tapAround("H3 ");
        EXPECT_TRUE(Overlays("setHeadlineBtn"));

        Pick("setHeadlineBtn");
        EXPECT_EQ(Player().HeadlineAchievementID, 12);
        EXPECT_EQ(Box(), Texts::Get("Tut_QuickMatch7"));
        EXPECT_EQ(app.TextOf("QuickMatchTutorialPhase/okButton"), Texts::Get("Lets_Go"));
        Continue();
        EXPECT_FALSE(ShowsOverlay());
        EXPECT_FALSE(IsRunning());
        EXPECT_TRUE(DataPersistanceUtility::LoadDataFromPreferences<bool>("FinishedTutPhase_QuickMatch"));
        EXPECT_FALSE(UI_Manager::Instance->IsWindowOpen(WindowType::RegisterLogin));
        EXPECT_TRUE(app.Shows(tile));
    }

    int Sent(const auto& requests) const { return static_cast<int>(requests.size()); }
};

TEST_F(QuickMatchTutorial, AllGamesLeadThroughTheModesToARealMatchAndTheProfile)
{
    Game().RoomTypes.Edit().front().Edit().Normal.Edit().EnteranceFee.Edit().Coin = 80;
    // Only the tutorial's reward completes the level.
    constexpr int MatchPrize = 30;
    auto& matchReward = Game().RoomTypes.Edit().front().Edit().Normal.Edit().Reward.Edit();
    matchReward.XP = 0;
    matchReward.Coin = MatchPrize;
    // The first game's experience completes the level.
    Player().CurrentXpLevel.Edit().ClaimedXp = Player().CurrentXpLevel->MaxXp - TutorialXp / 2;
    standin::Levels::Of(standIn).Queue = {};
    standIn.configs.TutorialType = TutorialTypeItem::AllGameAvailable;
    const int startingCoins = Player().Resource->Coin;
    EnterMainScene();
    // The screen is held for 0.4 s before the first step.
    engine.Advance(0.35s);
    EXPECT_TRUE(app.Shows("ScreenDeactivator"));
    EXPECT_FALSE(ShowsOverlay());
    engine.Advance(0.1s);
    EXPECT_FALSE(app.Shows("ScreenDeactivator"));
    engine.Advance(1s);

    // A1, A1b: a welcome over the whole screen.
    EXPECT_EQ(Box(), Texts::Get("Tut_QuickMatch2"));
    EXPECT_TRUE(Blocks());
    Continue();
    EXPECT_EQ(Box(), Texts::Get("Tut_QuickMatch3"));
    Continue();
    // A2: any game.
    EXPECT_TRUE(Overlays("gamesListScroll"));
    EXPECT_EQ(Box(), "");
    EXPECT_FALSE(Blocks());

    // A3, A4 over the mode selection, which they hold still.
    Pick(tile);
    EXPECT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::ModeSelection));
    EXPECT_EQ(Box(), Texts::Get("Tut_QuickMatch4"));
    EXPECT_TRUE(Blocks());
    Continue();
    EXPECT_EQ(Box(), Texts::Get("Tut_QuickMatch5"));
    Continue();
    // A5: the first mode card, free.
    engine.Advance(1s);
    EXPECT_TRUE(Overlays("cardButton[0]"));
    EXPECT_EQ(Box(), "");
    EXPECT_EQ(app.TextOf("cardButton[0]/enteranceText"), "رایگان");
    // Closing the modes goes back to A2, and a new pick straight back to A5.
    Pick("closeButton");
    EXPECT_FALSE(UI_Manager::Instance->IsWindowOpen(WindowType::ModeSelection));
    EXPECT_TRUE(Overlays("gamesListScroll"));
    Pick(tile);
    engine.Advance(1s);
    EXPECT_TRUE(Overlays("cardButton[0]"));
    EXPECT_EQ(Box(), "");
    EXPECT_EQ(app.TextOf("cardButton[0]/enteranceText"), "رایگان");

    // M: a quick match of the tutorial's own source, which costs nothing.
    Pick("cardButton[0]");
    EXPECT_TRUE(Overlays("gamesListScroll"));
    Preload();
    const auto asked = hub.Received<FindMatchReq>();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(std::tuple(asked[0].GameID, asked[0].RoomTypeID, asked[0].Source, asked[0].SourceID),
              std::tuple(GameId, 0, MatchMakingSource::Tutorial, 0));
    hub.Hold<EndTutorialGameReq>();
    PlayAndWin(false);
    EXPECT_FALSE(IsGameOpen());
    // The card's word held: the match took nothing, here or at the hub.
    EXPECT_EQ(Coins(), startingCoins + MatchPrize);
    EXPECT_EQ(Player().Resource->Coin, startingCoins + MatchPrize);
    EXPECT_THAT(app.Analytics().flows.filter(QRegularExpression("^-")), IsEmpty());
    const int paid = startingCoins + MatchPrize;

    // E: the hub hears of the first game, and pays for it.
    const auto ended = hub.Received<EndTutorialGameReq>();
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended[0].GameResult, GameResult::Win);
    EXPECT_TRUE(Blocks());
    hub.Release<EndTutorialGameReq>();
    engine.Settle();
    EXPECT_FALSE(IsBusy());
    EXPECT_THAT(app.Analytics().flows, Contains(QString("+%1 Coin Game/RurizIvi_0").arg(TutorialCoins)));
    EXPECT_EQ(Coins(), paid + TutorialCoins);
    EXPECT_EQ(Player().Resource->Coin, paid + TutorialCoins);
    EXPECT_TRUE(engine.Logged("OnEndTutorialGame: true"));
    // The level reached shows 2.7 s after the reward, and is claimed over E.
    engine.Advance(2.6s);
    EXPECT_FALSE(app.Shows("claimButton"));
    engine.Advance(0.2s);
    ASSERT_TRUE(app.Shows("claimButton"));
    Pick("claimButton");
    EXPECT_TRUE(engine.Logged("QuickMatchTutorialPhase> ClaimedLevelUpReward"));
    EXPECT_TRUE(IsRunning());

    FromTheAchievementToTheEnd();
    // In the order of the steps, with what the lobby, the modes, the game, the level and the achievements add. The
    // second pick of a game sends "GameTip1" on its way straight to A5; each of the two pop-ups' buttons shows H1.
    EXPECT_THAT(app.Analytics().events.filter(QRegularExpression("^Tut_type2:")),
                ElementsAre("Tut_type2:Welcome", "Tut_type2:WelcomeClosed", "Tut_type2:GameTip1",
                            "Tut_type2:GameSelect:NoughtsAndCrosses", "Tut_type2:GameTip1Closed", "Tut_type2:GameTip2",
                            "Tut_type2:GameTip2Closed", "Tut_type2:GameTip1", "Tut_type2:GameTip2Closed",
                            "Tut_type2:GameSelect:NoughtsAndCrosses", "Tut_type2:StartMatchmaking", "Tut_type2:Game",
                            "Tut_type2:GameStart:NoughtsAndCrosses", "Tut_type2:GameLoads",
                            "Tut_type2:GameEnd:NoughtsAndCrosses:Win", "Tut_type2:GameClosed", "Tut_type2:LevelUp",
                            "Tut_type2:AchievementPop", "Tut_type2:AchievementPop", "Tut_type2:ProfilePop",
                            "Tut_type2:ProfilePop", "Tut_type2:ProflePopClose", "Tut_type2:NewAchivmentOpen",
                            "Tut_type2:NewAchivmentSelect", "Tut_type2:LetsGoPop", "Tut_type2:LetsGoPopClose"));
}

TEST_F(QuickMatchTutorial, TheDefaultKindPlaysALocalGameAndShowsTheRestAfterIt)
{
    Enter(TutorialTypeItem::Default);
    // D1: one tile, on a list that stays where it is.
    EXPECT_TRUE(Overlays(tile));
    EXPECT_EQ(Box(), Texts::Get("Tut_QuickMatch1"));
    EXPECT_TRUE(app.Shows("QuickMatchTutorialPhase/hand"));
    EXPECT_FALSE(Scrolls());

    Pick(tile);
    Preload();
    EXPECT_FALSE(ShowsOverlay());
    EXPECT_TRUE(IsRunning());
    PlayAndWin(true);
    EXPECT_TRUE(hub.Received<FindMatchReq>().empty());
    EXPECT_EQ(Sent(hub.Received<EndTutorialGameReq>()), 1);
    EXPECT_TRUE(Scrolls());
    // The overlay is back, on E.
    EXPECT_TRUE(Blocks());

    FromTheAchievementToTheEnd();
    EXPECT_THAT(app.Analytics().events, IsSupersetOf({"Tutorial:Game", "Tut_type2:ProfilePop", "Tut_type2:LetsGoPop"}));
    // Afterwards a tile leads to the modes.
    Pick(tile);
    EXPECT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::ModeSelection));
}

TEST_F(QuickMatchTutorial, AnEnglishNewcomerIsLedByNothingAndPaysAfterTheFirstGame)
{
    for (const TutorialTypeItem kind : {TutorialTypeItem::Default, TutorialTypeItem::AllGameAvailable}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Player().TuturialGameEnded = false;
        Player().LangCode = NimboLanguages::EN;
        Enter(kind);
        EXPECT_FALSE(ShowsOverlay());
        EXPECT_TRUE(IsRunning());

        PlayFirstGame(kind);
        engine.Advance(5s);
        EXPECT_FALSE(ShowsOverlay());
        EXPECT_FALSE(IsRunning());
        EXPECT_EQ(Sent(hub.Received<EndTutorialGameReq>()), 1);

        // The first game's achievements lead to the profile, and the back key home.
        TakeEveryAchievement();
        app.PressBack();
        engine.Advance(1s);
        hub.ForgetReceived();
        const int coins = Coins();
        TapPaidRoomType();
        Preload();
        const auto asked = hub.Received<FindMatchReq>();
        ASSERT_EQ(asked.size(), 1);
        EXPECT_NE(asked[0].Source, MatchMakingSource::Tutorial);
        MakeMatch();
        EXPECT_EQ(Coins(), coins - Fee);
        EXPECT_FALSE(ShowsOverlay());
        app.Stop();
    }
}

TEST_F(QuickMatchTutorial, ALostOrNullEndReplyFreesTheScreenAndPaysNothingAndASecondPaysNothing)
{
    const std::function<void(QuickMatchTutorial&)> failures[] = {
        [](QuickMatchTutorial& test) { test.hub.AnswerNull<EndTutorialGameReq>(); },
        [](QuickMatchTutorial& test) { test.hub.Hold<EndTutorialGameReq>(); },
    };
    for (int index = 0; const auto& fail : failures) {
        SCOPED_TRACE(index++);
        // Each session of a newcomer whose first game the hub has not heard of starts the tutorial again.
        Enter(TutorialTypeItem::Default);
        EXPECT_TRUE(Overlays(tile));
        const int coins = Coins();
        fail(*this);
        PlayFirstGame(TutorialTypeItem::Default);
        if (index == 2) {
            EXPECT_TRUE(IsBusy());
            Reconnect();
        }
        engine.Advance(1s);
        EXPECT_FALSE(IsBusy());
        // No achievement will end E: the screen is free, and the session goes on without the tutorial.
        EXPECT_FALSE(ShowsOverlay());
        EXPECT_FALSE(IsRunning());
        EXPECT_EQ(Coins(), coins);
        EXPECT_FALSE(NetworkManager::ActiveUser->TuturialGameEnded);
        EXPECT_FALSE(Player().TuturialGameEnded);
        hub.Restore<EndTutorialGameReq>();
        app.Stop();
    }

    Enter(TutorialTypeItem::Default);
    PlayFirstGame(TutorialTypeItem::Default);
    engine.Advance(1s);
    const int paid = Coins();
    hub.ForgetReceived();
    Phase().EndGame(GameResult::Win);
    engine.Advance(4s);
    EXPECT_EQ(Sent(hub.Received<EndTutorialGameReq>()), 1);
    EXPECT_TRUE(engine.Logged("OnEndTutorialGame: false"));
    EXPECT_FALSE(IsBusy());
    EXPECT_EQ(Coins(), paid);
    EXPECT_EQ(Player().Resource->Coin, paid);
}

} // namespace
