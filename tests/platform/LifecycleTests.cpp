/*
 * Drives a real window through minimising, closing and quitting, and compares the full ordered
 * list of signals that the lifecycle object sent.
 */
#include "platform/LocalLifecycle.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <gmock/gmock.h>

using namespace platform;
using testing::ElementsAre;

namespace {

class DesktopLifecycle : public testing::Test {
protected:
    DesktopLifecycle()
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // Connected only once the window is active, so the first gain of focus is not recorded and
        // a list can begin with "blur".
        QObject::connect(&lifecycle, &Lifecycle::FocusChanged,
                         [this](bool on) { seen.push_back(on ? "focus" : "blur"); });
        QObject::connect(&lifecycle, &Lifecycle::PauseChanged,
                         [this](bool on) { seen.push_back(on ? "pause" : "resume"); });
        QObject::connect(&lifecycle, &Lifecycle::Quitting, [this] { seen.push_back("quit"); });
    }

    // Declared first and so destroyed last: a signal sent while the window or the lifecycle goes
    // down still finds the list alive.
    std::vector<std::string> seen;
    LocalLifecycle lifecycle;
    QWindow window;
};

TEST_F(DesktopLifecycle, MinimisingPausesTheApp)
{
    window.setWindowState(Qt::WindowMinimized);
    window.setWindowState(Qt::WindowNoState);

    EXPECT_THAT(seen, ElementsAre("blur", "pause", "resume"));
}

TEST_F(DesktopLifecycle, ClosingTheWindowGivesTheAppItsChanceToSave)
{
    // Queued, so that the close happens inside the loop started by exec.
    QMetaObject::invokeMethod(&window, &QWindow::close, Qt::QueuedConnection);

    EXPECT_EQ(QGuiApplication::exec(), 0);

    EXPECT_THAT(seen, ElementsAre("blur", "pause", "quit"));
}

TEST_F(DesktopLifecycle, NothingFollowsTheAppsOwnQuit)
{
    lifecycle.Quit();
    lifecycle.Quit();

    EXPECT_EQ(QGuiApplication::exec(), 0);

    EXPECT_THAT(seen, ElementsAre("quit"));
}

} // namespace
