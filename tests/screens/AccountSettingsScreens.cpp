#include "Screens.h"
#include "appdriver/AppTest.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "shell/UI_Manager.h"

namespace {

// The account pages of a registered player who has blocked two others.
struct AccountSettingsScreens : AppTest {
    AccountSettingsScreens()
    {
        // The reference is still used after Create has added more accounts, so adding one must not
        // move those already there.
        standin::Account& me = Player();
        me.IsVerified = true;
        me.Username = "sara";
        me.Email = "sara@example.com";
        for (const char* name : {"روباه زرنگ", "Reza"}) {
            standin::Account& other = standIn.accounts.Create();
            other.Nickname = name;
            // The friendship is asked for first, so the block falls on a pair that already has a
            // record.
            standIn.friendships.Ask(me.ID, other.ID);
            standIn.friendships.Block(me.ID, other.ID);
        }
        EnterMainScene();
        UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
        Panel().SettingClicked();
    }

    static UI_RegisterLoginPanel& Panel() { return *UI_RegisterLoginPanel::instance; }

    void Draw(const QString& name)
    {
        engine.Advance(1s);
        DrawScreens(app, name);
    }
};

TEST_F(AccountSettingsScreens, PasswordEmailAndCodePages)
{
    Panel().ChangePassClicked();
    app.Type("newPassInput", "kiwi-42");
    Draw("account-password");
    app.PressBack();

    Panel().ChangeEmailClicked();
    Draw("account-email");
    app.Type("emailInput", "sara.new@example.com");
    app.Tap("submitEmailBtn");
    Draw("account-email-code");
}

TEST_F(AccountSettingsScreens, BlockedPlayersAndTheirEmptyList)
{
    Panel().BlockedFriendsClicked();
    Draw("account-blocked");
    // One pass for each blocked player. The same name finds the next button once the earlier entry
    // has gone, which is what the second's wait allows for.
    for (int i = 0; i < 2; ++i) {
        app.Tap("unblockBtn");
        engine.Advance(1s);
    }
    // The page is left and opened again, so the empty list is drawn as a fresh visit would show
    // it.
    app.PressBack();
    Panel().BlockedFriendsClicked();
    Draw("account-blocked-empty");
}

TEST_F(AccountSettingsScreens, TheDeletionAndSignOutQuestions)
{
    Panel().DeleteAccountClicked();
    Draw("account-delete");
    // Answers the first question so that it is not in the way of the sign-out one.
    app.Tap("rightButton");
    Panel().SignOutClicked();
    Draw("account-sign-out");
}

TEST_F(AccountSettingsScreens, TheGoogleButtonOnThePhonePage)
{
    Panel().RegisterClicked();
    Draw("account-google-button");
}

} // namespace
