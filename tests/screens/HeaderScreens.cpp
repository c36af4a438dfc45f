/*
 * Draws the header for a guest, a member and a VIP, and while coins are spent and earned. The
 * first test edits the account in standIn and calls Reconnect before each new picture, while the
 * second calls the resource manager directly and depends on the time let pass.
 */
#include "Screens.h"
#include "appdriver/AppTest.h"
#include "shell/UI_Manager.h"
#include "shell/dialogs/DialogBoxManager.h"
#include "shell/header/HeaderPanel.h"
#include "shell/wallet/ResourceManager.h"

using namespace nimbo;

using Header = AppTest;

TEST_F(Header, OfAGuestAMemberAndAVip)
{
    EnterMainScene();
    DrawScreens(app, "header-guest");

    Player().IsVerified = true;
    Player().Nickname = "سارا";
    Player().CurrentXpLevel.Edit().AddXp(35);
    Reconnect();
    DrawScreens(app, "header-member");

    Player().Nickname = "The Unbeatable Backgammon Queen";
    Player().HeadlineAchievementID = 1;
    Player().LocalisedHeadlineAchievementTitle = LocaliseString{"قهرمان هفته", "Champion"};
    Player().Resource = ResourceInfo{.Coin = 1'250'400, .Ticket = 340, .VIPAccountDuration = 86400};
    // The figures agree with each other: 8400 of 12000 is the 70 given as progress.
    Player().CurrentXpLevel = XpLevelInfo{{.Level = 48, .Progress = 70, .MaxLevel = 50}, 12000, 8400};
    Reconnect();
    UI_Manager::Instance->headerPanel->EnableOrDisableHeaderImage(true);
    UI_Manager::Instance->headerPanel->ShowRedDotForNewAchievement(true);
    DrawScreens(app, "header-vip");
}

TEST_F(Header, SpendingAndEarning)
{
    EnterMainScene();
    ResourceManager::instance->DecreaseCost(CostInfo{{.Coin = 40}}, "Profile", "Nickname");
    engine.Advance(0.8s);
    DrawScreens(app, "header-spend");

    // These two seconds keep the spending apart from the earning that comes next.
    engine.Advance(2s);
    DialogBoxManager::instance->NewDialogBox(&engine, {.content = LocalText::Key("Coin"), .icon = SpriteName::Coin});
    ResourceManager::instance->IncreaseReward(RewardInfo{{.Coin = 250, .XP = 25}}, 0, "Extra", "Code_Gift");
    engine.Advance(1.8s);
    DrawScreens(app, "header-gain");
}
