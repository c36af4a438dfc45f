/*
 * Drives the seasonal decoration through the running app. Each test enters the main scene, writes
 * a theme number or the mascot flag into the shared configuration, and then calls
 * ShowHideSpecialTheme. The outcome is read from the scene's items or from a recording mascot
 * connected to the shell.
 */
#include "appdriver/AppTest.h"
#include "appdriver/ProbeWindow.h"
#include "shell/Ports.h"
#include "transport/session/NetworkManager.h"

namespace {

struct Seasons : AppTest {
    static nimbo::GameConfigs& Configs() { return NetworkManager::Configs.Edit().Configs.Edit(); }
};

TEST_F(Seasons, OnlyTheConfiguredOneShowsAndOnlyWhileAskedFor)
{
    EnterMainScene();
    // Themes 0 and 5 must show nothing; since 0 follows 2, its row also proves that a garland
    // already on screen is taken down.
    const std::pair<int, QString> themes[]
        = {{1, "nowruz"}, {2, "yalda"}, {0, ""}, {3, "winter"}, {4, "autumn"}, {5, ""}};

    for (const auto& [theme, season] : themes) {
        Configs().Theme = theme;
        UI_Manager::Instance->ShowHideSpecialTheme(true);
        if (season.isEmpty())
            EXPECT_FALSE(app.Shows("SpecialTheme")) << theme;
        else
            EXPECT_EQ(app.Property("garland", "name").toString(), "seasons/" + season + "-garland");
    }

    Configs().Theme = 1;
    UI_Manager::Instance->ShowHideSpecialTheme(true);
    const ProbeWindow& people = ProbeWindow::For(WindowType::Friends);
    app.Tap("friendsTabBtn");
    EXPECT_TRUE(people.IsOpen) << "the decoration takes no taps";

    UI_Manager::Instance->ShowHideSpecialTheme(false);
    EXPECT_FALSE(app.Shows("SpecialTheme"));
}

TEST_F(Seasons, TheMascotIsSwitchedOnlyWhereThereIsOne)
{
    struct Mascot : QObject, shell::Mascot {
        void ShowMascot(bool show) override { switches.push_back(show); }
        std::vector<bool> switches;
    } mascot;
    EnterMainScene();
    engine.Advance(1s);
    // Connected only after entry has had a second to settle, so earlier switches stay out of the
    // list.
    shell::mascot.Connect(&mascot);

    for (const bool hasMascot : {false, true}) {
        Configs().Cat.Edit().IsActive = hasMascot;
        UI_Manager::Instance->ShowHideSpecialTheme(true);
        UI_Manager::Instance->ShowHideSpecialTheme(false);
    }

    EXPECT_THAT(mascot.switches, testing::ElementsAre(true, false));
}

} // namespace
