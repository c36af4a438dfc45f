/*
 * Drives the shell's windows, back key, dialogs and loading overlay through the app, with bare
 * windows that record how they were shown and how often they were asked to go back. Tests register
 * windows by kind, open them through `UI_Manager`, and then press back or close them. The order in
 * which windows are opened matters, since the back key goes to the one on top. Dialogs and the
 * overlay's dots depend on the test clock, so tests advance it before looking.
 */
#include "appdriver/AppTest.h"
#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "shell/dialogs/DialogBoxManager.h"
#include "shell/windows/BackManager.h"
#include "shell/windows/UI_WindowBase.h"

namespace {

// Kinds that no real window answers for.
constexpr WindowType Outer = WindowType::GameRooms;
constexpr WindowType Inner = WindowType::MessagePopup;
constexpr WindowType Unanswered = WindowType::Matchmaking;

// Embedded and never hosted, so it needs no view.
class BareWindow : public UI_WindowBase {
public:
    explicit BareWindow(WindowType type)
        : UI_WindowBase(type, Layer::Embedded)
    {
    }

    void ShowWindow(const WindowArgs& args) override
    {
        UI_WindowBase::ShowWindow(args);
        // An opening without arguments is recorded as 0, so `OpenWindow(Outer, {7})` followed by
        // `OpenWindow(Outer)` leaves {7, 0}.
        shownWith.append(args.Get<int>(0));
    }
    void OnBackClicked() override
    {
        // Counts the request even when the window then refuses to close, so a test can tell a
        // refusal from a back that never arrived.
        ++backs;
        if (closesOnBack)
            UI_WindowBase::OnBackClicked();
    }

    QList<int> shownWith;
    int backs = 0;
    bool closesOnBack = true;
};

struct Windows : AppTest {
    Windows() { EnterMainScene(); }

    BareWindow* Add(WindowType type, SceneObject* parent = UI_Manager::Instance)
    {
        auto* window = parent->Create<BareWindow>(type);
        Shell().RemoveAndAddWindow(window);
        return window;
    }

    void Ask(Dialog dialog)
    {
        DialogBoxManager::instance->NewDialogBox(&engine, std::move(dialog));
        // The box opens on the app's clock, so without this second a test could look or tap before
        // it is there.
        engine.Advance(1s);
    }

    static UI_Manager& Shell() { return *UI_Manager::Instance; }
};

TEST_F(Windows, AreFoundByKindAndTheOneRegisteredLastReplacesItsForerunner)
{
    // Opening `None` counts as success, while a kind with no window returns false and is logged.
    EXPECT_TRUE(Shell().OpenWindow(WindowType::None));
    EXPECT_FALSE(Shell().OpenWindow(Unanswered));
    EXPECT_TRUE(engine.Logged("Window With Type Of Matchmaking Not Found!!!"));

    BareWindow* first = Add(Outer);
    BareWindow* second = Add(Outer);
    Shell().OpenWindow(Outer, {7});
    Shell().OpenWindow(Outer);
    EXPECT_EQ(first->shownWith, QList<int>());
    EXPECT_EQ(second->shownWith, QList({7, 0}));

    Shell().CloseWindow(Outer);
    EXPECT_FALSE(Shell().IsWindowOpen(Outer));
    EXPECT_EQ(second->backs, 0) << "closing skips the window's own back handling";

    // Destroying a window also takes it out of the registry, so its kind is no longer found.
    second->Destroy();
    EXPECT_FALSE(Shell().OpenWindow(Outer));
}

TEST_F(Windows, AReplacedWindowThatIsDestroyedLeavesItsSuccessorAnswering)
{
    BareWindow* forerunner = Add(Outer);
    BareWindow* successor = Add(Outer);
    // The forerunner's going must not remove the entry by kind alone, as that entry now belongs to
    // the successor.
    forerunner->Destroy();
    EXPECT_TRUE(Shell().OpenWindow(Outer, {4}));
    EXPECT_EQ(successor->shownWith, QList({4}));
}

TEST_F(Windows, AMadeOnDemandWindowIsMadeOnceWithThePagesInsideIt)
{
    int made = 0;
    BareWindow* inner = nullptr;
    const auto maker = [&]() -> UI_WindowBase* {
        ++made;
        BareWindow* outer = UI_Manager::Instance->Create<BareWindow>(Outer);
        inner = outer->Create<BareWindow>(Inner);
        return outer;
    };
    // Both kinds share one maker, because the inner page exists only inside the outer window.
    // Opening either must make the pair once and satisfy both kinds; a second run would raise
    // `made` to 2 and overwrite `inner`.
    Shell().AddWindowMaker(Outer, maker);
    Shell().AddWindowMaker(Inner, maker);
    EXPECT_EQ(Shell().GetWindow(Outer), nullptr);
    EXPECT_FALSE(Shell().IsWindowOpen(Outer));
    EXPECT_EQ(made, 0) << "looking does not make it";

    EXPECT_TRUE(Shell().OpenWindow(Inner, {3}));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(inner->shownWith, QList({3}));
    EXPECT_TRUE(Shell().OpenWindow(Outer));
    EXPECT_TRUE(Shell().CloseWindow(Inner));
    EXPECT_EQ(made, 1) << "the page's window answers for the page";
}

TEST_F(Windows, ANestedPageStaysOpenButLeavesTheBackStackWithItsParent)
{
    BareWindow* outer = Add(Outer);
    BareWindow* inner = Add(Inner, outer);
    BareWindow* beneath = Add(Unanswered);
    for (const WindowType type : {Unanswered, Outer, Inner})
        Shell().OpenWindow(type);

    // Closing the parent takes both windows off the back stack, although the page itself still
    // counts as open. The next back therefore reaches `beneath`.
    Shell().CloseWindow(Outer);
    app.PressBack();
    EXPECT_TRUE(Shell().IsWindowOpen(Inner));
    EXPECT_EQ(beneath->backs, 1);

    // Reopening the parent brings its open page back above it on the stack, so this back goes to
    // `inner` and leaves `outer` open.
    Shell().OpenWindow(Outer);
    app.PressBack();
    EXPECT_EQ(inner->backs, 1);
    EXPECT_TRUE(Shell().IsWindowOpen(Outer));
}

TEST_F(Windows, TheLockAndATutorialHoldOffTheBackKeyButNotABackButton)
{
    struct : shell::TutorialState {
        bool IsInTutorial() const override { return true; }
    } running;
    BareWindow* window = Add(Outer);
    Shell().OpenWindow(Outer);

    // The two hindrances are tried one at a time: first the lock without a tutorial, then the
    // tutorial with the lock lifted. Either alone must keep `backs` at 0.
    BackManager::instance->SetDontDoAnything(true);
    app.PressBack();
    BackManager::instance->SetDontDoAnything(false);
    shell::tutorial.Connect(window, &running);
    app.PressBack();
    EXPECT_EQ(window->backs, 0);

    BackManager::instance->SetDontDoAnything(true);
    // With both the lock and the tutorial in force, a direct `Back` still closes the window.
    window->Back();
    EXPECT_FALSE(window->IsOpen);
    // The window goes while `running`, a local that was connected for it, is still alive.
    window->Destroy();
}

TEST_F(Windows, BackToHomeStopsAtTheLobbyAndGivesUpOnAWindowThatStays)
{
    BareWindow* beneath = Add(Unanswered);
    BareWindow* lobby = Add(WindowType::GameSelection);
    BareWindow* outer = Add(Outer);
    BareWindow* inner = Add(Inner);
    for (const WindowType type : {Unanswered, WindowType::GameSelection, Outer, Inner})
        Shell().OpenWindow(type);

    // A window that ignores back would keep the walk home going forever, so the first call must
    // give up and leave `outer`, which lies under it, open.
    inner->closesOnBack = false;
    BackManager::instance->BackToHome();
    EXPECT_TRUE(outer->IsOpen);

    inner->closesOnBack = true;
    BackManager::instance->BackToHome();
    EXPECT_FALSE(outer->IsOpen);
    EXPECT_TRUE(beneath->IsOpen);
    EXPECT_EQ(lobby->backs, 0);
    // One showing comes from the loop above and the other two from the calls to `BackToHome`. The
    // lobby is shown again but never asked to go back.
    EXPECT_EQ(lobby->shownWith.size(), 3);
}

TEST_F(Windows, DialogsStackAndBackClosesTheNewestWithoutItsActions)
{
    const auto never = [](bool) { ADD_FAILURE() << "back ran a button's action"; };
    Ask({.content = LocalText::Plain("older"), .onRightButtonClick = never});
    Ask({.content = LocalText::Plain("newer"),
         .icon = SpriteName::Coin,
         .onRightButtonClick = never,
         .onLeftButtonClick = never,
         .showLeftButton = true});
    EXPECT_EQ(app.TextOf("contentText"), "newer");
    EXPECT_TRUE(app.Shows("DialogBox/icon") && app.Shows("leftButton"));

    app.PressBack();
    EXPECT_EQ(app.TextOf("contentText"), "older");
    // The older dialog has neither icon nor left button, so nothing of the newer one's look may
    // remain once it is on top again.
    EXPECT_FALSE(app.Shows("DialogBox/icon") || app.Shows("leftButton") || app.Shows("toggle"));

    app.PressBack();
    EXPECT_FALSE(app.Shows("DialogBox"));
}

TEST_F(Windows, ADialogsActionRunsAfterItHasClosedWithTheBoxAsItWasLeft)
{
    // Opens a new dialog from inside an action. If the old box closed only after its action, the
    // count below could be 2 or the new box could be lost.
    const auto followUp = [this](bool checked) {
        DialogBoxManager::instance->NewDialogBox(&engine,
                                                 {.content = LocalText::Plain(checked ? "ticked" : "unticked")});
    };
    Ask({.onLeftButtonClick = followUp, .showLeftButton = true, .showCheckBox = true, .checkBoxDefaultValue = true});

    // The box starts ticked, so one tap unticks it and the action receives false, not the default.
    app.Tap("toggle");
    app.Tap("leftButton");
    engine.Advance(1s);
    EXPECT_EQ(app.Count("DialogBox"), 1);
    EXPECT_EQ(app.TextOf("contentText"), "unticked");

    app.Tap("rightButton");
    EXPECT_FALSE(app.Shows("DialogBox"));
}

TEST_F(Windows, TheOverlayBlocksAtOnceShowsLateAndCountsItsOperations)
{
    Ask({.content = LocalText::Plain("beneath")});
    Shell().ShowLoading();
    Shell().ShowLoading();
    // The overlay already takes taps before its dots appear, so this one must not reach the
    // dialog's button.
    app.Tap("rightButton");
    EXPECT_TRUE(app.Shows("DialogBox"));

    engine.Advance(499ms);
    EXPECT_FALSE(app.Shows("loadingDots"));
    // Brings the wait to 501 ms; at 499 ms the dots were still hidden.
    engine.Advance(2ms);
    EXPECT_TRUE(app.Shows("loadingDots"));

    Shell().HideLoading();
    EXPECT_TRUE(app.Shows("UI_LoadingPanel"));
    Shell().HideLoading();
    // Two shows are matched by two hides, and this third is one too many. Were it counted, the
    // total would be -1 and the next show would only bring it back to 0, with no overlay.
    Shell().HideLoading();
    EXPECT_FALSE(app.Shows("UI_LoadingPanel"));

    // Passing true shows the dots without the wait, as the clock does not move here.
    Shell().ShowLoading(true);
    EXPECT_TRUE(app.Shows("loadingDots"));
    Shell().HideLoading();
    EXPECT_FALSE(app.Shows("UI_LoadingPanel")) << "the hide too many must not have been counted";
}

} // namespace
