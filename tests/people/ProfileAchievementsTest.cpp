#include "ProfileFixture.h"
#include "messages/hub/Profile.h"
#include "people/profile/achievements/Window_ProfileSelectHeadline.h"
#include "shell/Ports.h"

namespace {

using namespace nimbo;

// A registered player, whose header shows the headline, with one game played and won: achievements 12 and 1 are
// unlocked, 2, 3 and 4 are not.
struct Achievements : ProfileTest {
    Achievements()
    {
        // The account is prepared before the scene is entered, so the client starts with these
        // achievements and needs no push to learn of them.
        Player().IsVerified = true;
        Played({{2, 1}}, {{2, 1}});
        EnterMainScene();
    }

    static bool IsOpen(WindowType type) { return UI_Manager::Instance->IsWindowOpen(type); }
    // The path names the header because the profile panel has a headlineText of its own.
    QString HeaderHeadline() { return app.TextOf("HeaderPanel/headlineText"); }
};

TEST_F(Achievements, EachPushPopsUpAndItsButtonOpensTheProfile)
{
    Profiles().Unlock(Player(), 2);
    Profiles().Unlock(Player(), 3);
    engine.Advance(1s);
    // Nothing is up after one second, and after three both pop-ups are there together, so a second
    // push does not replace the first.
    EXPECT_FALSE(app.Shows("gotoProfileBtn"));
    engine.Advance(2s);
    EXPECT_EQ(app.Count("gotoProfileBtn"), 2);
    EXPECT_TRUE(app.Analytics().events.contains("Acheivement:2"));

    app.Tap("gotoProfileBtn");
    EXPECT_TRUE(IsOpen(WindowType::RegisterLogin));
    // A tap takes away only the pop-up it belongs to.
    EXPECT_EQ(app.Count("gotoProfileBtn"), 1);
    engine.Advance(1s);
    // Unlocking 2 and 3 changes no place: they already stood behind 12 and 1 and ahead of 4, which
    // is still locked.
    EXPECT_EQ(StripIds(), (std::vector<int>{12, 1, 2, 3, 4}));
}

TEST_F(Achievements, ADetailMakesAnUnlockedAchievementTheHeadlineAndTheHeaderShowsIt)
{
    OpenProfile();
    app.Tap("achItem[1]");
    EXPECT_TRUE(IsOpen(WindowType::ProfileAchievementDetail));
    // No headline has been chosen yet, so the detail offers the button and not the mark; after the
    // choice the two change places.
    EXPECT_FALSE(app.Shows("selected"));
    app.Tap("setHeadlineBtn");
    engine.Advance(1s);

    ASSERT_EQ(hub.Received<SetHeadlineAchievementReq>().size(), 1);
    EXPECT_EQ(hub.Received<SetHeadlineAchievementReq>()[0].AchievementID, 1);
    EXPECT_EQ(HeaderHeadline(), "اولین برد");
    EXPECT_TRUE(app.Shows("selected"));
    EXPECT_FALSE(app.Shows("setHeadlineBtn"));
    EXPECT_EQ(Player().HeadlineAchievementID, 1);
    EXPECT_TRUE(app.Analytics().events.contains("Acheivement:1:Active"));

    // Closing the detail uncovers the profile, whose headline and tick have to be up to date
    // without its being opened again.
    app.PressBack();
    EXPECT_EQ(app.TextOf("UI_RegisterLoginPanel/headlineText"), "اولین برد");
    EXPECT_TRUE(app.Shows("achItem[1]/CheckMark"));
    EXPECT_FALSE(app.Shows("achItem[0]/CheckMark"));
}

TEST_F(Achievements, ALockedOneOffersNoHeadlineAndTheServersRefusalsAreToldApart)
{
    OpenProfile();
    app.Tap("achItem[2]");
    EXPECT_FALSE(app.Shows("setHeadlineBtn"));
    EXPECT_FALSE(app.Shows("selected"));
    app.PressBack();

    // Each reply has a false Result, and the error only picks the message. OK together with a
    // false Result gives no message, yet the headline must stay unset there too.
    const struct {
        SetHeadlineAchievementErrors error;
        QString toast;
    } cases[] = {{SetHeadlineAchievementErrors::AchievementNotUnlocked, Texts::Get("Locked")},
                 {SetHeadlineAchievementErrors::AchievementNotFound, Texts::Get("not_exist")},
                 {SetHeadlineAchievementErrors::OK, QString()}};
    for (const auto& [error, toast] : cases) {
        hub.Answer<SetHeadlineAchievementReq>(SetHeadlineAchievementRes{.Result = false, .Error = error});
        app.Tap("achItem[0]");
        app.Tap("setHeadlineBtn");
        engine.Advance(1s);
        EXPECT_EQ(Toast(), toast);
        EXPECT_TRUE(app.Shows("setHeadlineBtn"));
        EXPECT_EQ(NetworkManager::ActiveUser->HeadlineAchievementID, 0);
        // Lets the message go before the next case. The last case expects an empty toast and would
        // otherwise find the one before it.
        engine.Advance(5s);
        app.PressBack();
    }
}

TEST_F(Achievements, TheHeadlineListUnmarksTheOldAtOnceAndMarksTheNewOnTheServersWord)
{
    Player().HeadlineAchievementID = 12;
    Player().LocalisedHeadlineAchievementTitle = LocaliseString{.Fa = "اولین بازی", .En = "First game"};
    OpenProfile();
    app.Tap("editProfileBtn");
    app.Tap("selectHeadlineBtn");
    EXPECT_EQ(app.Count("achSelectionItem"), 5);
    // Two unlocked rows, the first of them the headline; locked rows offer nothing.
    EXPECT_EQ(app.Count("selectBtn"), 1);
    EXPECT_EQ(app.Count("selectedBtn"), 1);

    hub.Hold<SetHeadlineAchievementReq>();
    app.Tap("selectBtn");
    engine.Advance(1s);
    // While the answer is held no row is marked. The old headline is already selectable again,
    // which makes two select buttons, and the new one waits for the server.
    EXPECT_EQ(app.Count("selectedBtn"), 0);
    EXPECT_EQ(app.Count("selectBtn"), 2);

    hub.Release<SetHeadlineAchievementReq>();
    engine.Advance(1s);
    EXPECT_EQ(app.Count("selectedBtn"), 1);
    EXPECT_TRUE(app.Shows("achSelectionItem[1]/selectedBtn"));
    EXPECT_EQ(Player().HeadlineAchievementID, 1);
    EXPECT_EQ(HeaderHeadline(), "اولین برد");
}

TEST_F(Achievements, AFailedChoiceGivesTheOldHeadlineItsMarkBack)
{
    Player().HeadlineAchievementID = 12;
    OpenProfile();
    UI_Manager::Instance->OpenWindow(WindowType::ProfileSelectHeadline);
    // A reply that says no, a null reply, and a connection lost before any reply.
    enum class Failure { Refused, Null, Lost };
    for (const Failure failure : {Failure::Refused, Failure::Null, Failure::Lost}) {
        SCOPED_TRACE(int(failure));
        if (failure == Failure::Refused)
            hub.Answer<SetHeadlineAchievementReq>(
                SetHeadlineAchievementRes{.Result = false, .Error = SetHeadlineAchievementErrors::OK});
        else if (failure == Failure::Null)
            hub.AnswerNull<SetHeadlineAchievementReq>();
        else
            hub.Hold<SetHeadlineAchievementReq>();
        // Only the unlocked row that is not the headline has this button, so each pass also
        // depends on the one before having given row 0 its mark back.
        app.Tap("selectBtn");
        if (failure == Failure::Lost) {
            hub.DropConnections();
            Reconnect();
        }
        engine.Advance(1s);
        EXPECT_TRUE(app.Shows("achSelectionItem[0]/selectedBtn"));
        EXPECT_EQ(app.Count("selectedBtn"), 1);
    }
}

// Opening the list again sets its rows afresh, in place: the headline chosen meanwhile is the marked one, and an
// achievement unlocked meanwhile moves up among the unlocked.
TEST_F(Achievements, AReopenedHeadlineListKeepsItsRowsAndShowsWhatChanged)
{
    Player().HeadlineAchievementID = 12;
    OpenProfile();
    UI_Manager::Instance->OpenWindow(WindowType::ProfileSelectHeadline);
    // The reference is used again after the window has been closed and reopened, so closing must
    // keep the window object alive.
    const auto& window = *static_cast<Window_ProfileSelectHeadline*>(
        UI_Manager::Instance->GetWindow(WindowType::ProfileSelectHeadline));
    // A copy of the row pointers, so comparing it later shows whether the same row objects are
    // still in use.
    const std::vector<AchSelectionItem*> rows = window.CreatedAchItems();
    const QQuickItem* firstRow = app.Find("achSelectionItem[0]");
    UI_Manager::Instance->CloseWindow(WindowType::ProfileSelectHeadline);

    // Changes the client's user directly while the list is closed. The first locked achievement,
    // 2, is unlocked and the headline becomes 1, so 12 and 2 are the two rows left with a select
    // button.
    nimbo::LongerUserInfo& player = NetworkManager::ActiveUser.Edit();
    player.HeadlineAchievementID = 1;
    for (auto& achievement : player.Achievements.Edit())
        if (!achievement->IsUnlocked) {
            achievement.Edit().IsUnlocked = true;
            break;
        }
    UI_Manager::Instance->OpenWindow(WindowType::ProfileSelectHeadline);
    engine.Advance(1s);

    EXPECT_EQ(window.CreatedAchItems(), rows);
    EXPECT_EQ(app.Find("achSelectionItem[0]"), firstRow) << "no row is made again";
    EXPECT_EQ(app.Count("selectedBtn"), 1);
    EXPECT_TRUE(app.Shows("achSelectionItem[1]/selectedBtn"));
    EXPECT_EQ(app.Count("selectBtn"), 2);
}

TEST_F(Achievements, TheHeadlineListAnswersEitherRefusalWithError)
{
    OpenProfile();
    UI_Manager::Instance->OpenWindow(WindowType::ProfileSelectHeadline);
    // Unlike the detail window, which has a message for each of these errors, the list answers
    // both with the general one.
    for (const auto error :
         {SetHeadlineAchievementErrors::AchievementNotUnlocked, SetHeadlineAchievementErrors::AchievementNotFound}) {
        hub.Answer<SetHeadlineAchievementReq>(SetHeadlineAchievementRes{.Result = false, .Error = error});
        // No headline is set here, so both unlocked rows have a button and the index picks the
        // first.
        app.Tap("selectBtn[0]");
        engine.Advance(1s);
        EXPECT_EQ(Toast(), Texts::Get("Error"));
        engine.Advance(5s);
    }
}

// A tutorial that is always under way.
struct InTutorial : QObject, shell::TutorialState {
    bool IsInTutorial() const override { return true; }
};

TEST_F(Achievements, DuringATutorialOnlyTheNewcomersAchievementOpens)
{
    OpenProfile();
    InTutorial tutorial;
    shell::tutorial.Connect(&tutorial, &tutorial);
    // Achievement 1 is unlocked and would open at other times; achItem[0] is 12, the one that the
    // tutorial lets through.
    app.Tap("achItem[1]");
    EXPECT_FALSE(IsOpen(WindowType::ProfileAchievementDetail));
    app.Tap("achItem[0]");
    EXPECT_TRUE(IsOpen(WindowType::ProfileAchievementDetail));
    EXPECT_EQ(app.TextOf("Window_ProfileAchievementDetail/desc"), "یک بازی را تا آخر بازی کن");
}

} // namespace
