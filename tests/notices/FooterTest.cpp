/*
 * Taps the footer's tabs or calls the shell's openers, and checks which window opened, with which
 * parameters, and which tab is marked. ProbeWindow stands in for a window and records its
 * openings; the tests ask for it after entering the main scene and before the step that opens it.
 * Analytics events and sounds are read from the app driver.
 */
#include "appdriver/AppTest.h"
#include "appdriver/ProbeWindow.h"
#include "shell/Ports.h"

using testing::EndsWith;

namespace {

struct FooterTabs : AppTest {
    // Joins the names of all marked tabs, so two marks at once give a longer string and fail the
    // comparison, and no mark gives an empty one.
    QString MarkedTab()
    {
        QStringList marked;
        for (const QString tab : {"gameTabBtn", "friendsTabBtn", "shopTabBtn"}) {
            if (app.Property(tab, "selected").toBool())
                marked << tab;
        }
        return marked.join(' ');
    }
};

TEST_F(FooterTabs, ATapOpensAndMarksItsTabOnce)
{
    EnterMainScene();
    // The game tab comes last, when another tab has already taken over the mark.
    const std::tuple<QString, WindowType> tabs[] = {{"friendsTabBtn", WindowType::Friends},
                                                    {"shopTabBtn", WindowType::Shop},
                                                    {"gameTabBtn", WindowType::GameSelection}};

    for (const auto& [tab, type] : tabs) {
        const ProbeWindow& window = ProbeWindow::For(type);
        app.Tap(tab);
        // A second tap on the tab that is already open must not open its window again.
        app.Tap(tab);

        ASSERT_EQ(window.openings.size(), 1);
        // Only the shop is told which of its own tabs to show; the other two windows get no such
        // parameter.
        EXPECT_EQ(window.openings[0].Find<ShopTabs>(0),
                  type == WindowType::Shop ? std::optional(ShopTabs::COIN) : std::nullopt);
        EXPECT_EQ(MarkedTab(), tab);
    }
    // Two taps count once for the people tab but twice for the shop.
    EXPECT_EQ(app.Analytics().events.count("Click:People:Root"), 1);
    EXPECT_EQ(app.Analytics().events.count("Click:Shop:Root"), 2);
    EXPECT_TRUE(app.Analytics().events.filter(":People").size() == 1) << "no tutorial step outside the tutorial";
    EXPECT_TRUE(app.Audio().heard.contains("tab"));
}

TEST_F(FooterTabs, ThePeopleTabIsAStepOfARunningTutorial)
{
    struct Running : QObject, shell::TutorialState {
        bool IsInTutorial() const override { return true; }
    } tutorial;
    EnterMainScene();
    ProbeWindow::For(WindowType::Friends);
    shell::tutorial.Connect(&tutorial);

    app.Tap("friendsTabBtn");

    // The ordinary click event ends in ":Root", so this ending belongs to the tutorial step, which
    // must come after it.
    EXPECT_THAT(app.Analytics().events.last().toStdString(), EndsWith(":People"));
}

TEST_F(FooterTabs, TheGroupsTabReopensThePeopleWindow)
{
    EnterMainScene();
    const ProbeWindow& people = ProbeWindow::For(WindowType::Friends);
    UI_Manager::Instance->OpenFriendsTab();

    // The people window is already open, yet it has to be opened a second time, now with 1 as its
    // first parameter, while the mark stays on the same tab.
    UI_Manager::Instance->OpenGroupsTab();

    ASSERT_EQ(people.openings.size(), 2);
    EXPECT_EQ(people.openings[1].Get<int>(0), 1);
    EXPECT_EQ(MarkedTab(), "friendsTabBtn");
}

TEST_F(FooterTabs, ATabWithoutAWindowIsNotMarked)
{
    EnterMainScene();
    // A shop that could not be made.
    UI_Manager::Instance->AddWindowMaker(WindowType::Shop, [] { return nullptr; });

    app.Tap("shopTabBtn");

    EXPECT_TRUE(engine.Logged("Window With Type Of Shop Not Found!!!"));
    // The mark moves only when a window really opens, so it stays where it was.
    EXPECT_EQ(MarkedTab(), "gameTabBtn");
}

TEST_F(FooterTabs, AnAccountWithoutTheShopCannotReachIt)
{
    // Has to be set before the scene is entered with this account.
    standIn.accounts.newcomer.IsShopVisible = false;
    EnterMainScene();
    const ProbeWindow& shop = ProbeWindow::For(WindowType::Shop);

    // Calls the handler directly, since there is no button to tap. Hiding the button is not
    // enough: the opening itself must be refused.
    UI_Manager::Instance->OnShopTabBtnClicked(ShopTabs::VIP);

    EXPECT_FALSE(app.Shows("shopFooterBtn"));
    EXPECT_FALSE(shop.IsOpen);
}

} // namespace
