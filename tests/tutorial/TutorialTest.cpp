#include "appdriver/AppTest.h"
#include "appdriver/SamplePhase.h"
#include "lobby/tutorial/TutorialManager.h"
#include "messages/hub/GameSession.h"
#include "transport/session/NetworkManager.h"
#include "transport/storage/DataPersistanceUtility.h"
#include "ui/stage/Stage.h"

using nimbo::NimboLanguages;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using FirstGamePhase = SamplePhase<TutorialPhase::QuickMatch>;

struct Tutorial : AppTest {
    static TutorialManager& Manager() { return *TutorialManager::instance; }
    static bool IsRunning() { return shell::tutorial->IsInTutorial(); }
    bool ShowsOverlay() { return app.Shows("TutuorialPhaseBase/mask"); }

    FirstGamePhase& StartPhase()
    {
        EnterMainScene();
        auto* phase = Manager().AddPhase<FirstGamePhase>();
        Manager().StartQuickMatchPhase();
        return *phase;
    }

    // A press on the control gets through to it.
    bool Reaches(const QString& path)
    {
        // A button changes its scale when pressed, so that signal stands for the touch arriving.
        // The listener is declared after the flag and so destroyed before it, which ends the
        // connection before the flag it writes to is gone.
        bool isPressed = false;
        const QObject listener;
        QObject::connect(app.Find(path), &QQuickItem::scaleChanged, &listener, [&] { isPressed = true; });
        app.Hold(path, 0.2s);
        return isPressed;
    }

    // In canvas coordinates, so that controls with different parents can be compared. A missing
    // control gives a null rectangle, which neither contains nor intersects anything.
    QRectF PlaceOf(const QString& path)
    {
        const QQuickItem* item = app.Find(path);
        return item ? item->mapRectToItem(&Stage::Instance->Canvas(), item->boundingRect()) : QRectF();
    }
};

TEST_F(Tutorial, TheAccountDecidesOnTheFirstRunAndItsFirstGameEndsIt)
{
    // Running and showing are separate: the English newcomer is in the tutorial with no overlay,
    // while a newcomer without a phase is not in it at all.
    const struct {
        const char* who;
        bool hasPlayed;
        bool isVerified;
        NimboLanguages language;
        bool hasPhase;
        bool runs;
        bool shows;
    } cases[] = {
        {"newcomer", false, false, NimboLanguages::FA, true, true, true},
        {"English newcomer", false, false, NimboLanguages::EN, true, true, false},
        {"has played", true, false, NimboLanguages::FA, true, false, false},
        {"verified", false, true, NimboLanguages::FA, true, false, false},
        {"newcomer with no phase to lead them", false, false, NimboLanguages::FA, false, false, false},
    };
    EnterMainScene();
    // Taken once, before the rows create managers of their own, which are then addressed through
    // their own pointer.
    SceneObject* root = Manager().Parent();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.who);
        // The account has to be set before the row's manager is created, since it is what the
        // manager decides by.
        auto& user = NetworkManager::ActiveUser.Edit();
        user.TuturialGameEnded = row.hasPlayed;
        user.IsVerified = row.isVerified;
        user.LangCode = row.language;

        auto* manager = root->Create<TutorialManager>();
        if (row.hasPhase)
            manager->AddPhase<FirstGamePhase>();
        engine.Advance(0.1s);
        EXPECT_EQ(manager->IsInTutorial(), row.runs);
        EXPECT_EQ(ShowsOverlay(), row.shows);

        // The end of the game stops the tutorial only where nothing is shown: the English row goes
        // from running to not running, while the first row's phase still has steps to lead
        // through.
        manager->EndGame(nimbo::GameResult::Win);
        EXPECT_EQ(manager->IsInTutorial(), row.shows);
        manager->Destroy();
    }
}

TEST_F(Tutorial, EventsReachTheirOwnPhaseAndOnlyDuringATutorial)
{
    EnterMainScene();
    auto* game = Manager().AddPhase<FirstGamePhase>();
    auto* groups = Manager().AddPhase<SamplePhase<TutorialPhase::FriendsAndGroups>>();
    const auto report = [] {
        Manager().SetHeadline();
        Manager().EndGame(nimbo::GameResult::Lose);
        Manager().PublicGroupClicked();
        Manager().RegisterClicked();
    };

    // No phase of this kind was added, so the start has no effect and all four events are dropped.
    Manager().StartFriendlyMatchPhase();
    report();
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(game->heard + groups->heard, IsEmpty());

    // Events go by kind, not by which phase was started: the game phase hears its two although the
    // groups phase is the one begun. RegisterClicked turns up in neither list.
    Manager().StartFriendsAndGroupsPhase();
    report();
    EXPECT_THAT(game->heard, ElementsAre("SetHeadline", "EndGame"));
    EXPECT_THAT(groups->heard, ElementsAre("PublicGroupClicked"));
}

TEST_F(Tutorial, AClosedPhaseStillRunsAndAFinishedOneIsRemembered)
{
    FirstGamePhase& phase = StartPhase();
    const auto isStored
        = [] { return DataPersistanceUtility::LoadDataFromPreferences<bool>("FinishedTutPhase_QuickMatch"); };

    // The pick of a game closes the overlay, and a step set afterwards does not bring it back.
    Manager().GameItemClicked();
    phase.SetStep({.description = "unseen"});
    engine.Advance(1s);
    EXPECT_FALSE(ShowsOverlay());
    EXPECT_TRUE(IsRunning());
    EXPECT_FALSE(isStored());

    // Closing, starting again and finishing together leave a single end request in the phase's
    // record.
    phase.ClosePlanel(false);
    Manager().StartQuickMatchPhase();
    phase.Finish();
    EXPECT_FALSE(IsRunning());
    EXPECT_TRUE(isStored());
    EXPECT_THAT(phase.heard, ElementsAre("end request"));
}

TEST_F(Tutorial, TheButtonLeadsOnAndOnlyAClickableStepLetsTapsThrough)
{
    FirstGamePhase& phase = StartPhase();
    phase.SetStep({.description = "Welcome", .showOkButton = true, .buttonText = "On", .okButtonAction = [&] {
                       phase.SetStep({.mask = "gameTabBtn", .description = "Tap here", .clickableInsideMask = true});
                       phase.SetHand();
                   }});
    engine.Advance(1s);
    EXPECT_THAT(app.Texts("descrptionBox"), ElementsAre("Welcome", "On"));
    EXPECT_FALSE(Reaches("gameTabBtn"));

    app.Tap("okButton");
    // The words change at once, but the border around the hole comes only later, within the next
    // second.
    EXPECT_THAT(app.Texts("descrptionBox"), ElementsAre("Tap here"));
    EXPECT_FALSE(app.Shows("maskBorder"));
    engine.Advance(1s);
    EXPECT_TRUE(app.Shows("maskBorder"));
    EXPECT_TRUE(app.Shows("hand"));
    EXPECT_TRUE(Reaches("gameTabBtn"));
}

// A step that lets taps through lets them through while its control is shown. With no hole to tap (no control named,
// or one that is not shown) a step with a button holds the whole screen but that button; one without a button, which
// would leave nothing to tap, still lets taps through.
TEST_F(Tutorial, TapsPassWhileTheHoleIsOpenOrNoButtonLeadsOn)
{
    FirstGamePhase& phase = StartPhase();
    QQuickItem* gameTab = app.Find("gameTabBtn");
    const struct {
        const char* step;
        QString mask;
        bool shown;
        bool button;
        bool passes;
    } cases[] = {
        {"control shown", "Footer/gameTabBtn", true, true, true},
        {"no control named", "", true, true, false},
        {"control not shown", "Footer/gameTabBtn", false, true, false},
        {"control not shown, no button", "Footer/gameTabBtn", false, false, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.step);
        // The step's action refers to this row's counter, so its button may be tapped only within
        // the same row.
        int pressed = 0;
        gameTab->setVisible(row.shown);
        phase.SetStep({.mask = row.mask,
                       .description = "Tap",
                       .showOkButton = row.button,
                       .buttonText = "On",
                       .okButtonAction = [&] { ++pressed; },
                       .clickableInsideMask = true});
        engine.Advance(1s);
        EXPECT_EQ(phase.CatchesTouches(), !row.passes);
        // Letting taps through applies to the whole screen: this tab lies outside the hole and
        // still follows the row.
        EXPECT_EQ(Reaches("friendsTabBtn"), row.passes);
        if (row.shown) {
            EXPECT_EQ(Reaches("gameTabBtn"), row.passes);
        }
        if (row.button) {
            app.Tap("okButton");
            EXPECT_EQ(pressed, 1);
        }
    }

    // The hole opens as the control shows.
    gameTab->setVisible(true);
    engine.Advance(1s);
    EXPECT_FALSE(phase.CatchesTouches());
    EXPECT_TRUE(Reaches("gameTabBtn"));
}

TEST_F(Tutorial, TheHoleStaysOverItsControlAndTheBoxOffIt)
{
    // The second step replaces the first after 0.1 s, so neither the first hole's place nor its
    // hand may linger.
    FirstGamePhase& phase = StartPhase();
    phase.SetStep({.mask = "friendsTabBtn", .description = "First"});
    phase.SetHand();
    engine.Advance(0.1s);
    phase.SetStep({.mask = "Footer/gameTabBtn", .description = "Second"});

    for (const int language : {LocalizationManager::Persian, LocalizationManager::English}) {
        LocalizationManager::ChangeLanguage(language);
        app.Picture();
        engine.Advance(1s);
        const QRectF hole = PlaceOf("mask");
        EXPECT_TRUE(hole.contains(PlaceOf("gameTabBtn")));
        // Only the neighbour's centre is tested, as the hole may reach a little past its own
        // control.
        EXPECT_FALSE(hole.contains(PlaceOf("friendsTabBtn").center()));
        EXPECT_FALSE(hole.intersects(PlaceOf("descrptionBox")));
        EXPECT_EQ(app.Property("descrptionBox", "scale"), 1);
        EXPECT_FALSE(app.Shows("hand"));
    }
}

} // namespace
