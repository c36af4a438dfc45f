/*
 * Draws the start-up screen in the states that a held answer, a version check, a maintenance flag
 * or the privacy panel bring about, each set up around StartApp.
 */
#include "Screens.h"
#include "appdriver/AppTest.h"
#include "messages/framework/SignIn.h"

using namespace nimbo;

using Loading = AppTest;

TEST_F(Loading, HalfWayAndStalled)
{
    // With the login left unanswered the start-up can't finish, so the second picture comes 11
    // seconds in, still loading.
    hub.Hold<Kestra::Common::LoginArgs>();
    StartApp();
    engine.Advance(1s);
    DrawScreens(app, "loading");

    engine.Advance(10s);
    DrawScreens(app, "loading-hint");
}

TEST_F(Loading, Update)
{
    standIn.version.Result = VersionCheckResults::NewerVersionAvailable;
    StartApp();
    DrawScreens(app, "loading-update");

    standIn.version.Result = VersionCheckResults::ForceUpdate;
    StartApp();
    DrawScreens(app, "loading-update-forced");
}

TEST_F(Loading, Maintenance)
{
    standIn.discovery.UnderMaintenance = 1;
    StartApp();
    DrawScreens(app, "loading-maintenance");
}

TEST_F(Loading, Privacy)
{
    hub.Hold<GetGameConfigsReq>();
    StartApp();
    // Sets the controller's property directly, so no tap is needed.
    app.Property("Initialize", "controller").value<QObject*>()->setProperty("privacyPanelShown", true);
    DrawScreens(app, "loading-privacy");
}
