/*
 * Follows the app from its start to a lobby in use: the cover, the theme, a stored push, the
 * pop-up, the missions, invitation dialogs and a forced logout. Start puts its own popUp and
 * missions into the snapshot that an account gets, so a test changes these records and starts the
 * app again to see the effect. Several tests start the app more than once, because what was seen
 * or claimed has to be remembered between starts.
 */
#include "StartupFixture.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "lobby/home/UI_GamePanel.h"
#include "lobby/mascot/Cat.h"
#include "lobby/mascot/CatImages.h"
#include "messages/hub/Account.h"
#include "messages/hub/Missions.h"
#include "messages/hub/Shop.h"
#include "platform/Preferences.h"
#include "shell/reminders/LocalNotificationManager.h"
#include "shell/startup/StartCover.h"
#include "shell/windows/BackManager.h"
#include "standin/families/Families.h"
#include "standin/families/Invitations.h"
#include "ui/theme/Appearance.h"

using namespace nimbo;
using platform::Preferences;

namespace {

struct Start : StartupFixture {
    Start()
    {
        // The function reads popUp and missions whenever a snapshot is built, not here, so a value
        // assigned later counts from the next start on.
        standIn.snapshotParts.push_back([this](standin::Account&, AuthenticateRes& snapshot) {
            snapshot.PopUp = popUp;
            snapshot.DailyMissions = missions;
        });
    }

    // Makes a new account that has accepted the player's invitation, and returns its ID to compare
    // with later claims. It can be called before a start, to have a dialog waiting, or while the
    // app runs.
    int Invite(const QString& nickname)
    {
        standin::Account& invited = standIn.accounts.Create();
        invited.Nickname = nickname;
        standin::AcceptInvitation(standIn, Player().ID, invited);
        return invited.ID;
    }

    Record<PopUp> popUp;
    Record<Missions> missions;
};

// What the frame that has just been drawn shows of the lobby, taken once the start cover has gone from it.
struct FirstUncoveredFrame {
    // Stays -1 if no uncovered frame was ever seen, which tells that case from a lobby with 0
    // tiles.
    int tiles = -1;
    bool mascotShown = false;
    bool mascotNamed = false;
};

// Looks at frame after frame and writes to seen once, at the first frame that shows the lobby
// without its cover. It keeps a reference across its pauses, so the caller's object has to outlive
// it.
Routine WatchFrames(FirstUncoveredFrame& seen)
{
    for (;; co_await NextFrame()) {
        const UI_GamePanel* lobby = UI_GamePanel::instance;
        // In early frames the lobby or its view does not exist, so the pointers are tested first
        // and the cover is looked up last. The continue goes through the loop's co_await, so it
        // waits for the next frame instead of spinning.
        if (!lobby || !lobby->View() || !lobby->View()->isVisible()
            || SceneManager::Instance->ActiveScene()->FindAll<StartCover>().front()->IsActiveSelf())
            continue;
        seen.tiles = lobby->property("games").value<QObject*>()->property("tiles").toList().size();
        seen.mascotShown = lobby->cat->IsActiveInHierarchy();
        // An active mascot may still have an empty parts map, so this is noted apart from
        // mascotShown.
        seen.mascotNamed = !lobby->cat->property("images").value<CatImages*>()->property("parts").toMap().isEmpty();
        co_return;
    }
}

TEST_F(Start, TheLobbyComesOutFromUnderTheCoverWhole)
{
    standIn.configs.Cat.Edit().IsActive = true;
    QObject watcher;
    FirstUncoveredFrame seen;
    // Started before the main scene is entered, so that the first uncovered frame cannot pass
    // unseen.
    StartRoutine(&watcher, WatchFrames(seen));
    EnterMainScene();

    EXPECT_EQ(seen.tiles, 3);
    EXPECT_TRUE(seen.mascotShown);
    EXPECT_TRUE(seen.mascotNamed);
}

TEST_F(Start, IsDarkUntilThePlayersThemeIsKnown)
{
    // Holding back this reply stops the start at a point where the player's theme is still
    // unknown.
    hub.Hold<GetGameConfigsReq>();
    StartApp();
    EXPECT_TRUE(Appearance::Instance->IsDark());

    hub.Release<GetGameConfigsReq>();
    ASSERT_TRUE(engine.AdvanceUntil([] { return UI_Manager::Instance != nullptr; }));
    EXPECT_FALSE(Appearance::Instance->IsDark());
}

TEST_F(Start, FollowsAStoredPushAndTellsTheOtherScreensWhatWaits)
{
    missions = Missions{.RemainTime = 86400, .AttentionNeeded = true, .Key = "monday"};
    StartApp();
    destinations.ConnectPorts();
    // The people layer's places are the main scene's own, connected as it is made.
    UI_Manager::pushNotifAction = {PushNotifOnClickPlace::FriendRequests, 0};
    engine.Advance(3s);

    // The real window opens and destinations stays empty, because the main scene's own ports have
    // taken the place of those connected above.
    EXPECT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::FriendRequests));
    // So are the reward hints: the set asks for attention, so the header's missions button has its dot.
    EXPECT_EQ(destinations.TakeSteps(), "");
    EXPECT_TRUE(app.Shows("dailyMissionBtn/reddot"));
    EXPECT_TRUE(engine.Logged("OnGamesTabBtnClicked"));
    EXPECT_TRUE(app.Reminders().contains(LocalNotificationManager::dailyMissionNotifId));
    EXPECT_EQ(app.Analytics().events.count("Init:MainScene"), 1);
    EXPECT_FALSE(app.Shows("StartCover"));
}

TEST_F(Start, ShowsThePopupSoManyTimesAndItsGiftCanBeHadOnce)
{
    // This pop-up is shown at two starts and no longer at the third.
    standin::ServePopup(standIn);
    StartAndWait();
    const int coins = Coins();
    EXPECT_TRUE(app.Property("Window_Popup/contentImage", "ready").toBool());

    app.Tap("Window_Popup/actionBtn");
    // The coins fly in first; the five seconds after that let the effect end, so that the button's
    // text has reached the new sum before it is read.
    EXPECT_TRUE(engine.AdvanceUntil([this] { return app.Shows("Coin_PrizeItem_VFX"); }, 2s));
    engine.Advance(5s);
    EXPECT_EQ(app.TextOf("coinButton/valueText"), Texts::Number(coins + 500));
    EXPECT_FALSE(app.Shows("Window_Popup"));
    EXPECT_EQ(Coins(), coins + 500);
    EXPECT_TRUE(app.Analytics().flows.contains("+500 Coin Extra/News_Gift"));

    StartAndWait();
    TapAndWait("Window_Popup/actionBtn");
    // The second showing offers the same gift, but it is refused and the balance stays at 500
    // above the first.
    EXPECT_EQ(Toast(), Texts::Get("Already_Received"));
    EXPECT_EQ(Coins(), coins + 500);

    StartAndWait();
    EXPECT_FALSE(app.Shows("Window_Popup"));
}

TEST_F(Start, KeepsThePopupForAfterTheFirstGameAndShowsOnlyWhatItHas)
{
    // An image address of blanks counts as none, and without a ButtonText the button reads "OK".
    popUp = PopUp{.Id = 3, .ShowCount = 1, .Content = "Hello", .ImageURL = "  "};
    Player().TuturialGameEnded = false;
    StartAndWait();
    // Being held back does not use up a showing: with a ShowCount of 1 the pop-up still appears at
    // the next start.
    EXPECT_FALSE(app.Shows("Window_Popup"));

    Player().TuturialGameEnded = true;
    StartAndWait();
    EXPECT_EQ(app.TextOf("Window_Popup/contentText"), "Hello");
    EXPECT_FALSE(app.Shows("contentImage"));
    LocalizationManager::ChangeLanguage(LocalizationManager::English);
    EXPECT_EQ(app.TextOf("Window_Popup/actionBtn"), "OK") << "a blank caption";
    // Showings are counted under a key that ends in the pop-up's Id, here 3.
    EXPECT_EQ(Preferences::Instance->GetInt("SeenPopup3"), 1);

    // A new Id starts with a count of its own. Content of blanks hides the text over the image.
    popUp = PopUp{.Id = 4, .ShowCount = 1, .Content = " ", .ImageURL = "posters/welcome.svg"};
    StartAndWait();
    EXPECT_TRUE(app.Shows("contentImage"));
    EXPECT_FALSE(app.Shows("overImageText"));
    TapAndWait("Window_Popup/closeBtn");
    EXPECT_FALSE(app.Shows("Window_Popup"));
}

// A pop-up's outside link opens on a tap of its button, and one that leads to this device does not.
TEST_F(Start, APopupsButtonOpensItsOutsideLink)
{
    // The two cases need different IDs: each pop-up may be shown once, so a repeated ID would not
    // appear the second time.
    for (const auto& [id, link, opened] :
         {std::tuple(5, "External::https://example.org/news", "https://example.org/news"),
          {6, "External::file:///etc/passwd", ""}}) {
        popUp = PopUp{.Id = id, .ShowCount = 1, .Content = "News", .ButtonText = "Read", .ButtonLink = link};
        StartAndWait();
        const auto openedBefore = app.OpenedUrls().size();
        TapAndWait("Window_Popup/actionBtn");
        // Only links opened since the tap are compared; joined, an empty list equals the empty
        // string expected for the second case.
        EXPECT_EQ(app.OpenedUrls().mid(openedBefore).join(""), opened) << link;
        EXPECT_FALSE(app.Shows("Window_Popup"));
    }
}

TEST_F(Start, ShowsEachListOfMissionsOnceWhenThePopupAndTheTutorialAreOver)
{
    // Waits before it looks, so each call also moves the app three seconds on.
    const auto showsMissions = [this] {
        engine.Advance(3s);
        return Shell().IsWindowOpen(WindowType::DailyMission);
    };
    // The ports and windows are set again at each start, since entering the main scene makes new
    // ones.
    const auto start = [this] {
        EnterMainScene();
        destinations.ConnectPorts();
        destinations.AnswerFor({WindowType::DailyMission});
    };

    start();
    EXPECT_FALSE(showsMissions());

    popUp = PopUp{.ShowCount = 1, .Content = "Hello"};
    missions = Missions{.Key = "monday"};
    start();
    EXPECT_FALSE(showsMissions());
    // Set before the pop-up is closed, so that the closing alone is not enough: the missions wait
    // for both and appear as soon as the second obstacle is gone.
    destinations.inTutorial = true;
    app.Tap("Window_Popup/closeBtn");
    EXPECT_FALSE(showsMissions());
    destinations.inTutorial = false;
    EXPECT_TRUE(showsMissions());

    // The list still has the key "monday" and has been shown, so it stays away. Only the new key
    // further down makes it count as another list.
    start();
    EXPECT_FALSE(showsMissions());

    missions.Edit().Key = "tuesday";
    start();
    EXPECT_TRUE(showsMissions());
}

using Invitations = Start;

TEST_F(Invitations, EachDialogClaimsForItsOwnFriendAndANullReplyCreditsNothing)
{
    const int sara = Invite("Sara");
    const int omid = Invite("Omid");
    StartAndWait();
    const int coins = Coins();
    ASSERT_EQ(app.Count("DialogBox"), 2);

    // Omid was invited last and his dialog is read first. The sentence begins with a Latin name
    // but still has to run right to left, and ۱۵۰ is 150 in Persian digits.
    EXPECT_EQ(app.TextOf("DialogBox/contentText"), "Omid دعوتت رو قبول کرد! \n ۱۵۰ سکه جایزه گرفتی.");
    EXPECT_TRUE(app.Property("DialogBox/contentText", "text").toString().isRightToLeft());
    TapAndWait("rightButton");
    EXPECT_EQ(Coins(), coins + 150);
    EXPECT_TRUE(app.Analytics().flows.contains("+150 Coin Extra/Ref_Send"));

    // The first claim gets a true reply and the second a null one, so the sum may grow by 150 only
    // once, and the loading panel must go away all the same.
    hub.AnswerNull<ClaimInvitationRewardReq>();
    TapAndWait("rightButton");
    EXPECT_EQ(Coins(), coins + 150);
    EXPECT_FALSE(app.Shows("UI_LoadingPanel"));

    using Claim = ClaimInvitationRewardReq;
    // Order matters in this match: the upper dialog claims for Omid, the one under it for Sara.
    EXPECT_THAT(hub.Received<Claim>(),
                testing::ElementsAre(testing::Field(&Claim::InvitedID, omid), testing::Field(&Claim::InvitedID, sara)));

    StartAndWait();
    // Omid's reward has been claimed, while the null reply left Sara's open, so only hers is
    // offered again.
    EXPECT_EQ(app.Count("DialogBox"), 1);
    EXPECT_TRUE(app.ShowsText("Sara"));
}

TEST_F(Invitations, AFriendWhoJoinsMeanwhileIsAnnouncedAtOnce)
{
    StartAndWait();
    const int coins = Coins();
    // Invited after the start and without another one, so the news has to reach the running app.
    Invite("Nika");
    engine.Advance(1s);

    EXPECT_TRUE(app.ShowsText("Nika"));
    TapAndWait("rightButton");
    EXPECT_EQ(Coins(), coins + 150);
}

struct Logout : Start {
    // Needs a started app. The expected steps show that the open game is resigned when the logout
    // arrives, and both tests rely on that check.
    void ForceLogoutDuringAGame()
    {
        destinations.ConnectPorts();
        destinations.AnswerFor({WindowType::InGame});
        Open(WindowType::InGame);
        hub.Push(ForceLogout{});
        engine.Advance(1s);
        EXPECT_EQ(destinations.TakeSteps(), "InGame, resign");
    }
};

TEST_F(Logout, CannotBeDismissedAndWipesThePreferencesAndQuits)
{
    StartAndWait();
    Preferences::Instance->SetInt("rated", 1);
    ForceLogoutDuringAGame();
    EXPECT_TRUE(BackManager::instance->DontDoAnything());

    app.PressBack();
    BackManager::instance->SetDontDoAnything(false); // as the resigned game does when it closes
    // The first press met a blocked back key; this one comes after the block is lifted, and the
    // dialog still has to stand.
    app.PressBack();
    EXPECT_EQ(app.TextOf("DialogBox/contentText"), Texts::Get("OnForceLogout"));
    EXPECT_FALSE(app.HasQuit());

    app.Tap("rightButton");
    EXPECT_TRUE(app.HasQuit());
    // A fresh start reads the preferences anew, so "rated", set to 1 above, must be gone from
    // storage too.
    StartApp();
    EXPECT_FALSE(Preferences::Instance->HasKey("rated"));
}

TEST_F(Logout, OnlyResignsForAnEnglishAccountWhichGetsNoInvitationDialogsEither)
{
    // With this language, friends invited before and after the start bring no dialog. The logout
    // still resigns the game, but shows nothing and leaves the back key working.
    Player().LangCode = NimboLanguages::EN;
    Invite("Sara");
    StartAndWait();
    Invite("Omid");
    ForceLogoutDuringAGame();

    EXPECT_FALSE(app.Shows("DialogBox"));
    EXPECT_FALSE(BackManager::instance->DontDoAnything());
}

} // namespace
