/*
 * Checks the leaderboard window: which boards it asks the hub for, what it keeps in the store, and
 * how it follows tabs, registration, a change of language and a missing reply. Follow opens it by
 * an internal link and gives the reply a second to come, and Asked turns the recorded requests
 * into short strings, so their order and number are compared at once. A reply is kept under a key
 * such as LB21Weekly, for game 2, room type 1 and the period. A kept board spares a request, so a
 * test that needs the hub asked again deletes it first.
 */
#include "appdriver/AppTest.h"
#include "codec/Enum.h"
#include "lobby/game/GameController.h"
#include "lobby/leaderboard/StoredBoards.h"
#include "messages/hub/Leaderboards.h"
#include "people/account/registration/RegistrationEvents.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "progression/leaderboards/LeaderboardItemsPanel.h"
#include "progression/leaderboards/LeaderboardPanel.h"
#include "shell/UI_Manager.h"
#include "transport/session/NetworkManager.h"
#include "transport/storage/DataPersistanceUtility.h"
#include "ui/text/LocalizationManager.h"
#include "ui/text/Texts.h"

using namespace nimbo;

namespace {

struct Boards : AppTest {
    static UI_Manager& Shell() { return *UI_Manager::Instance; }
    // Fetched from the shell at each call, so no test holds a window across its closing and
    // reopening.
    LeaderboardPanel& Window() { return *qobject_cast<LeaderboardPanel*>(Shell().GetWindow(WindowType::Leaderboard)); }

    void Follow(const QString& link)
    {
        Shell().OpenLink(link);
        engine.Advance(1s);
    }

    // Each board asked for, as "game room period".
    QStringList Asked()
    {
        // Covers the requests since the last ForgetReceived, in the order the hub got them.
        QStringList asked;
        for (const auto& request : hub.Received<GetLeaderboardReq>())
            asked << QString("%1 %2 %3")
                         .arg(request.GameID)
                         .arg(request.RoomTypeID)
                         .arg(wire::EnumName(request.LeaderboardType));
        return asked;
    }
};

TEST_F(Boards, TheLinkShowsTheSecondRoomTypeWeeklyFirstAndKeepsEachReply)
{
    EnterMainScene();
    hub.ForgetReceived();
    Follow("Internal::Leaderboard_2");
    ASSERT_TRUE(Shell().IsWindowOpen(WindowType::Leaderboard));
    // The link's number is the game. Room types count from 0, so 1 is the second.
    EXPECT_EQ(Asked(), QStringList{"2 1 Weekly"});
    EXPECT_TRUE(StoredBoards::Load<GetLeaderboardRes>("LB21Weekly"));
    EXPECT_EQ(Window().CurrentRoomType(), 1);
    EXPECT_EQ(Window().SelectedRoomTab(), 1);
    EXPECT_TRUE(Window().WeeklyShown());
    EXPECT_TRUE(app.Property("room2Btn", "selected").toBool());
    EXPECT_FALSE(app.Property("room3Btn", "selected").toBool());
    // The podium is held apart from the model's rows, so the two are added: a short board may have
    // its entries on the podium alone.
    EXPECT_GT(Window().WeeklyPanel()->Board()->rowCount({}) + Window().WeeklyPanel()->Board()->Podium().size(), 0);

    app.Tap("dailyButton");
    engine.Advance(1s);
    EXPECT_EQ(Asked(), (QStringList{"2 1 Weekly", "2 1 Daily"}));
    EXPECT_FALSE(Window().WeeklyShown());
    EXPECT_TRUE(Window().DailyPanel()->IsActiveInHierarchy());
    EXPECT_FALSE(Window().WeeklyPanel()->IsActiveInHierarchy());

    // The third room type's tab, and back; then the window again soon after: all from what was kept.
    app.Tap("room3Btn");
    engine.Advance(1s);
    EXPECT_EQ(Asked().last(), "2 2 Daily");
    app.Tap("room2Btn");
    // Taken before the window closes, to be compared with what the reopened one shows.
    const QVariantList rows = Window().DailyPanel()->Board()->Podium();
    app.PressBack();
    engine.Advance(1s);
    Follow("Internal::Leaderboard_2");
    // A reopened window starts on the weekly board again, so the daily one has to be chosen anew.
    app.Tap("dailyButton");
    engine.Advance(1s);
    // Still the weekly, the daily and the third room type's daily. Going back to room type 1 and
    // opening the window again added nothing.
    EXPECT_EQ(Asked().size(), 3);
    // The same reply keeps the rows made from it.
    EXPECT_EQ(Window().DailyPanel()->Board()->Podium(), rows);
}

TEST_F(Boards, OnlyTheRoomTypesThatExistHaveTabs)
{
    // Tabs stand for the room types after the first. Game 2 has two of them; game 4 has none and
    // shows room1TabImage in their place.
    const struct {
        int game;
        int tabs;
    } cases[] = {{2, 2}, {3, 1}, {4, 0}};
    for (const auto& [game, tabs] : cases) {
        SCOPED_TRACE(game);
        EnterMainScene();
        Follow(QString("Internal::Leaderboard_%1").arg(game));
        EXPECT_EQ(Window().RoomTabs().size(), tabs);
        EXPECT_EQ(app.Count("room2Btn"), tabs >= 1 ? 1 : 0);
        EXPECT_EQ(app.Count("room3Btn"), tabs >= 2 ? 1 : 0);
        EXPECT_EQ(app.Count("room1TabImage"), tabs == 0 ? 1 : 0);

        // A tab without a room type changes nothing and asks for nothing.
        const int roomType = Window().CurrentRoomType();
        hub.ForgetReceived();
        // Tabs are numbered from 1, so with two of them 3 is the first that has no room type. It
        // has no button to tap, hence the direct call.
        Window().RoomTabClicked(tabs + 1);
        engine.Advance(1s);
        EXPECT_EQ(Window().CurrentRoomType(), roomType);
        EXPECT_TRUE(Asked().isEmpty());
    }
}

TEST_F(Boards, ARoomTypeOutsideTheFirstThreeLeavesTheTitleAsItWas)
{
    EnterMainScene();
    const auto game = GameController::GetGameDataByGameId(2);
    const auto titleFor = [&](int roomType) {
        Shell().OpenWindow(WindowType::Leaderboard, {game, roomType, false});
        engine.Advance(1s);
        const QString title = app.Shows("roomTypeTitle") ? app.TextOf("roomTypeTitle") : QString();
        app.PressBack();
        engine.Advance(1s);
        return title;
    };
    // The order of the three calls is the test. At first there is no title to keep, then room type
    // 2 sets one, and the second 7 still shows it although the window was closed in between.
    EXPECT_EQ(titleFor(7), "");
    EXPECT_EQ(titleFor(2), Texts::Get("LeaderboardTab"));
    EXPECT_EQ(titleFor(7), Texts::Get("LeaderboardTab"));
}

TEST_F(Boards, AGuestIsOfferedRegistrationInPlaceOfTheOwnRank)
{
    Player().IsVerified = false;
    EnterMainScene();
    Follow("Internal::Leaderboard_2");
    EXPECT_TRUE(Window().RegisterShown());
    EXPECT_TRUE(app.Shows("LeaderboardPanel/registerButton"));

    // Registering elsewhere while the board is open.
    NetworkManager::ActiveUser.Edit().IsVerified = true;
    people::accountRegistered.Raise();
    EXPECT_FALSE(Window().RegisterShown());
    EXPECT_TRUE(app.Shows("yourRankNumber"));

    // A guest again, this time without an event, so the button is brought up to date by a direct
    // call.
    NetworkManager::ActiveUser.Edit().IsVerified = false;
    Window().SetRegisterButton();
    app.Tap("LeaderboardPanel/registerButton");
    engine.Advance(1s);
    EXPECT_FALSE(Shell().IsWindowOpen(WindowType::Leaderboard));
    ASSERT_TRUE(Shell().IsWindowOpen(WindowType::RegisterLogin));
    // On its phone page, which argument 1 asks for.
    EXPECT_FALSE(qobject_cast<UI_RegisterLoginPanel*>(Shell().GetWindow(WindowType::RegisterLogin))->MainPageShown());
}

TEST_F(Boards, TheOwnRankComesFromTheReplyAndAMissingReplyKeepsNothing)
{
    // The expiry lies 60 seconds ahead of the test clock, so the board is still in date while it
    // is read.
    const auto reply = [](int rank, int score) {
        return GetLeaderboardRes{
            .MyRank = rank, .MyScore = score, .ExpireAt = DateTime::From(Clock::Instance->UtcNow()) + 60s};
    };
    const struct {
        int rank;
        int score;
        QString rankText;
        QString scoreText;
    } cases[] = {{4, 70, Texts::Number(4), Texts::Number(70)},
                 {9, -1, QStringLiteral("هنوز برنده\n نشده اید"), Texts::Number(0)}};
    // A score of -1 marks a player who has not won yet: the reply's rank 9 gives way to a fixed
    // text, and the score reads 0 instead of -1.
    for (const auto& [rank, score, rankText, scoreText] : cases) {
        SCOPED_TRACE(score);
        EnterMainScene();
        hub.Answer<GetLeaderboardReq>(reply(rank, score));
        Follow("Internal::Leaderboard_2");
        EXPECT_EQ(Window().YourRankNumber(), rankText);
        EXPECT_EQ(Window().YourScoreNumber(), scoreText);
        if (score < 0) {
            // A fixed text: English shows it as it stands.
            LocalizationManager::ChangeLanguage(LocalizationManager::English);
            engine.Advance(0.5s);
            EXPECT_EQ(Window().YourRankNumber(), rankText);
            // The language is switched by a static call and not through this window, so it is set
            // back for the steps that follow.
            LocalizationManager::ChangeLanguage(LocalizationManager::Persian);
        }
        // Without this the next pass would show the kept board instead of asking for its own
        // reply. After the last pass it also leaves the store empty for the check on the missing
        // reply.
        DataPersistanceUtility::DeletePreferencesData("LB21Weekly");
        Window().Back();
    }

    // A null reply has to end the loading sign and the panel's request state, and must leave
    // nothing in the store.
    hub.AnswerNull<GetLeaderboardReq>();
    Follow("Internal::Leaderboard_2");
    EXPECT_FALSE(app.Shows("loadingObject"));
    EXPECT_FALSE(Window().WeeklyPanel()->IsInRequest());
    EXPECT_FALSE(StoredBoards::Load<GetLeaderboardRes>("LB21Weekly"));
    // Not stuck: the next showing asks again.
    hub.ForgetReceived();
    // Going to the daily board and back shows the weekly panel again. Had its request still
    // counted as running, no new one would go out.
    app.Tap("dailyButton");
    app.Tap("weeklyButton");
    engine.Advance(1s);
    EXPECT_EQ(Asked().count("2 1 Weekly"), 1);
}

TEST_F(Boards, ASwitchOfLanguageRewritesTheOpenWindow)
{
    // A verified player gets the own rank; a guest would see the register button in its place.
    Player().IsVerified = true;
    EnterMainScene();
    hub.Answer<GetLeaderboardReq>(
        GetLeaderboardRes{.MyRank = 12, .MyScore = 340, .ExpireAt = DateTime::From(Clock::Instance->UtcNow()) + 60s});
    Follow("Internal::Leaderboard_2");
    for (const int language : {LocalizationManager::English, LocalizationManager::Persian}) {
        LocalizationManager::ChangeLanguage(language);
        engine.Advance(0.5s);
        // The expected texts are worked out after the switch, inside the loop, because they depend
        // on the language in force.
        EXPECT_EQ(app.Property("yourRankNumber", "text"), Texts::Number(12));
        EXPECT_EQ(app.Property("yourScoreNumber", "text"), Texts::Number(340));
        const auto game = GameController::GetGameDataByGameId(2);
        EXPECT_EQ(Window().property("gameTitle"), UI_Manager::LocalisedString(game->LocalisedName));
        // The first room type has no tab, so tab 0 bears the name of room type 1.
        EXPECT_EQ(Window().RoomTabs().at(0), UI_Manager::LocalisedString(game->RoomTypes.At(1)->LocalisedName));
    }
}

TEST_F(Boards, AGameWithoutQuickMatchesShowsItsNoticeAndAsksForNothing)
{
    EnterMainScene();
    auto game = GameController::GetGameDataByGameId(2);
    // Every nested record is opened through Edit to reach the flag of the first room type. The
    // changed game is then given to the window directly, where a link would have it looked up by
    // its ID.
    game.Edit().RoomTypes.Edit()[0].Edit().Normal.Edit().IsActive = false;
    hub.ForgetReceived();
    Shell().OpenWindow(WindowType::Leaderboard, {game, 0, false});
    engine.Advance(1s);
    EXPECT_TRUE(Window().JustFriendly());
    EXPECT_TRUE(app.Shows("justfriendlyPanel"));
    EXPECT_TRUE(Asked().isEmpty());
}

// A board read again is the one stored now, whoever stored it, and none once it has gone.
TEST_F(Boards, AStoredBoardReadsAsWhatTheStoreHoldsNow)
{
    EnterMainScene();
    // An hour ahead, so that expiry plays no part in what is read.
    const auto expiry = DateTime::From(Clock::Instance->UtcNow()) + std::chrono::hours(1);
    StoredBoards::Save("LB21Weekly", GetLeaderboardRes{.MyRank = 3, .ExpireAt = expiry});
    EXPECT_EQ(StoredBoards::Load<GetLeaderboardRes>("LB21Weekly")->MyRank, 3);
    // Written past StoredBoards under the same key, with the data first and the key second. The
    // next Load has to give 4, so a board remembered from the earlier read must not answer for it.
    DataPersistanceUtility::SaveDataToPreferences(GetLeaderboardRes{.MyRank = 4, .ExpireAt = expiry}, "LB21Weekly");
    EXPECT_EQ(StoredBoards::Load<GetLeaderboardRes>("LB21Weekly")->MyRank, 4);
    // Read twice with no change in between: the second reading has to give the same board as the
    // first.
    EXPECT_EQ(StoredBoards::Load<GetLeaderboardRes>("LB21Weekly")->MyRank, 4);
    // Removed past StoredBoards as well, so the last Load has to notice that the key is gone.
    DataPersistanceUtility::DeletePreferencesData("LB21Weekly");
    EXPECT_FALSE(StoredBoards::Load<GetLeaderboardRes>("LB21Weekly"));
}

} // namespace
