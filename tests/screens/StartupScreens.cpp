/*
 * Draws the popups that meet a player on the main scene, from the served popup to the support
 * form. Draw waits two seconds first, and going back closes one window before the next opens.
 */
#include "Screens.h"
#include "appdriver/AppTest.h"
#include "shell/UI_Manager.h"
#include "standin/families/Families.h"
#include "standin/families/Invitations.h"
#include "ui/text/LocalText.h"

namespace {

struct StartupScreens : AppTest {
    void Draw(const QString& name)
    {
        engine.Advance(2s);
        DrawScreens(app, name);
    }
};

TEST_F(StartupScreens, PopupAndInvitation)
{
    standin::ServePopup(standIn);
    EnterMainScene();
    Draw("popup");

    app.PressBack();
    // A new account takes up the player's invitation, which earns the reward drawn next.
    standin::AcceptInvitation(standIn, Player().ID, standIn.accounts.Create());
    Draw("invitation-reward");
}

TEST_F(StartupScreens, QuitRateAndSupport)
{
    EnterMainScene();
    UI_Manager::Instance->OpenWindow(WindowType::QuitConfirmation);
    Draw("quit");

    app.PressBack();
    UI_Manager::Instance->OpenWindow(WindowType::Rate);
    // The stars can be tapped only once the window is open.
    engine.Advance(1s);
    app.Tap("star4");
    Draw("rate");

    app.PressBack();
    UI_Manager::Instance->OpenSupport(LocalText::Key("message_support"));
    engine.Advance(1s);
    app.Type("emailInput", "sara@example.org");
    Draw("support-form");
}

} // namespace
