/*
 * Checks the life of scene objects: the order in which a tree is created, activated, started and
 * destroyed, what survives a change of scene, and how event listeners end with their owners.
 * Probes write each callback they get into one list, which the tests empty and compare step by
 * step. A last test covers the log's filter and its delivery from another thread.
 */
#include "driver/TestEngine.h"
#include "engine/Event.h"
#include "engine/SceneManager.h"

#include <gmock/gmock.h>

#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Steps = std::vector<std::string>;

class Probe : public SceneObject {
public:
    Probe(Steps& steps, std::string name)
        : m_steps(steps)
        , m_name(std::move(name))
    {
    }

    std::function<void()> whenActivated;

private:
    void OnCreated() override { m_steps.push_back(m_name + " created"); }
    void OnStart() override { m_steps.push_back(m_name + " started"); }
    void OnDeactivated() override { m_steps.push_back(m_name + " off"); }
    void OnDestroyed() override { m_steps.push_back(m_name + " destroyed"); }
    void OnActivated() override
    {
        m_steps.push_back(m_name + " on");
        if (whenActivated)
            whenActivated();
    }

    Steps& m_steps;
    std::string m_name;
};

struct Scenes : testing::Test {
    Scenes()
    {
        scenes.AddScene("Empty", [](SceneObject&) {});
        scenes.AddScene("Main", [this](SceneObject& root) {
            shell = root.Create<Probe>(steps, "shell");
            window = shell->Create<Probe>(steps, "window");
            // Switched off before the page is added, so the page is created below an inactive
            // parent and gets neither "on" nor "started" until the window is activated.
            window->SetActive(false);
            page = window->Create<Probe>(steps, "page");
        });
        scenes.LoadScene("Main");
        engine.Settle();
    }

    Steps Take() { return std::exchange(steps, {}); }

    // Declared before the scenes and so destroyed after them, since probes hold a reference to it
    // and may still write while the scenes are torn down.
    Steps steps;
    TestEngine engine;
    SceneManager scenes;
    QPointer<Probe> shell, window, page;
};

TEST_F(Scenes, ObjectsTakeTheirStepsThroughTheirParents)
{
    EXPECT_THAT(Take(), ElementsAre("shell created", "window created", "page created", "shell on", "shell started"));

    window->SetActive(true);
    engine.Settle();
    EXPECT_THAT(Take(), ElementsAre("window on", "page on", "window started", "page started"));

    window->SetActive(false);
    window->SetActive(true);
    engine.Settle();
    // The second activation brings no "started": an object starts once in its life, however often
    // it is switched on.
    EXPECT_THAT(Take(), ElementsAre("window off", "page off", "window on", "page on"));

    window->Destroy();
    EXPECT_THAT(Take(), ElementsAre("window off", "page off", "window destroyed", "page destroyed"));
    EXPECT_THAT(shell->FindAll<Probe>(), IsEmpty());
    EXPECT_TRUE(page) << "the memory outlasts the call that destroyed it";
    engine.Settle();
    EXPECT_FALSE(page);
}

TEST_F(Scenes, AnObjectMayDestroyItselfAsItIsActivated)
{
    Take();
    window->whenActivated = [this] { window->Destroy(); };
    window->SetActive(true);
    engine.Settle();
    // The window is destroyed before activation gets to the page, so the page goes without ever
    // having been on, and has no "off" to report.
    EXPECT_THAT(Take(), ElementsAre("window on", "window off", "window destroyed", "page destroyed"));
}

TEST_F(Scenes, OnlyKeptObjectsOutliveTheirScene)
{
    scenes.KeepAcrossScenes(page);
    scenes.LoadScene("Empty");
    EXPECT_EQ(scenes.ActiveSceneName(), "Main");

    engine.Settle();
    EXPECT_EQ(scenes.ActiveSceneName(), "Empty");
    EXPECT_FALSE(shell);
    ASSERT_TRUE(page);
    // The page's own flag was on all along; only the inactive window above it held it back, and
    // being kept has taken it out from under that window.
    EXPECT_TRUE(page->IsActiveInHierarchy());
}

TEST_F(Scenes, AListenerEndsWithItsOwnerEvenDuringARaise)
{
    Event<int> event;
    std::vector<int> heard;
    event.Subscribe(shell.data(), [&](int value) {
        heard.push_back(value);
        // This takes the page with it, whose listener is next in the same raise and must now be
        // passed over.
        window->Destroy();
    });
    event.Subscribe(page.data(), [&](int) { ADD_FAILURE() << "a destroyed listener was called"; });

    event.Raise(1);
    event.Unsubscribe(shell);
    event.Raise(2);

    EXPECT_THAT(heard, ElementsAre(1));
}

TEST(Log, ReportsWhatPassesTheFilterOnTheMainThread)
{
    TestEngine engine;
    Log::SetFilter(LogType::Error);

    Log::Info("information");
    Log::Warning("warning");
    Log::Assertion("assertion");
    Log::Exception(std::runtime_error("exception"));
    std::thread([] { Log::Error("error"); }).join();
    // The thread has been joined, so its message is not merely late: it is held until the main
    // thread settles.
    EXPECT_EQ(engine.log, QStringList{"exception"});

    engine.Settle();
    EXPECT_EQ(engine.log, QStringList({"exception", "error"}));
}

} // namespace
