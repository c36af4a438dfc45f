/*
 * Plays the gift code window as a player would, by taps and typing, and checks three sides of it:
 * what the player reads, which requests reached the hub, and what the wallets hold. Tests enter
 * the main scene, reach the window through Open and send a code through Submit. Submit waits just
 * 0.05 seconds, so a toast can be read while it is up; tests then advance further where a reply, a
 * window change or the toast's end matters.
 */
#include "ShopFixture.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "shell/UI_Manager.h"
#include "shell/time/Utility.h"

using namespace nimbo;

namespace {

struct GiftCodes : ShopFixture {
    void Open()
    {
        // The button may already be in view. If not, it is reached through the settings of the
        // RegisterLogin window, which gets a second to open before its instance is used.
        if (!app.Shows("giftCodeBtn")) {
            UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
            engine.Advance(1s);
            UI_RegisterLoginPanel::instance->SettingClicked();
            engine.Advance(1s);
        }
        app.Tap("giftCodeBtn");
        engine.Advance(1s);
        // A fatal assertion needs a void function, and on failure it leaves Open alone, not the
        // test that called it.
        ASSERT_TRUE(app.Shows("Window_GiftCodePanel"));
    }
    void Submit(const QString& code)
    {
        app.Type("inputField", code);
        app.Tap("okButton");
        engine.Advance(0.05s);
    }
};

TEST_F(GiftCodes, ABlankOrRefusedCodeReadsNotValidAndKeepsTheText)
{
    EnterMainScene();
    Open();
    Submit("   ");
    EXPECT_EQ(Toast(), Texts::Get("Not_Valid"));
    EXPECT_TRUE(hub.Received<SubmitGiftCodeReq>().empty());
    // Lets the toast go: the next one bears the same text, and a leftover would pass for it.
    engine.Advance(5s);

    // Expired, unknown, however long: one toast for all, and the same text goes again as typed.
    const QString longCode = QString("CODE-").repeated(20);
    for (const QString& code : {QString("LASTYEAR"), longCode, QString(" nope ")}) {
        Submit(code);
        EXPECT_EQ(Toast(), Texts::Get("Not_Valid")) << code.toStdString();
        EXPECT_EQ(app.Property("inputField", "text").toString(), code);
        engine.Advance(5s);
    }
    app.Tap("okButton");
    engine.Advance(1s);
    // Three codes from the loop and the resend by the button alone. The blank one was stopped
    // before the hub, so index 1 is the 100-character code and index 3 the resend, its outer
    // spaces kept.
    ASSERT_EQ(hub.Received<SubmitGiftCodeReq>().size(), 4);
    EXPECT_EQ(hub.Received<SubmitGiftCodeReq>()[1].GiftCode, longCode);
    EXPECT_EQ(hub.Received<SubmitGiftCodeReq>()[3].GiftCode, " nope ");
    EXPECT_TRUE(app.Shows("Window_GiftCodePanel"));
    EXPECT_FALSE(app.Shows("loadingObject"));
    ExpectWalletsAgree();
}

// Persian and Arabic keyboards give digits of their own, which the hub knows as 0 to 9.
TEST_F(GiftCodes, ACodeGoesWithTheDigitsThatTheHubKnows)
{
    EnterMainScene();
    Open();
    // Two Persian digits, then two Arabic ones, so that a single code covers both sets.
    Submit("GIFT-۲۰٢٥");
    engine.Advance(1s);
    ASSERT_EQ(hub.Received<SubmitGiftCodeReq>().size(), 1);
    EXPECT_EQ(hub.Received<SubmitGiftCodeReq>()[0].GiftCode, "GIFT-2025");
}

// The hub's error comes as no reply at all: the player reads that it failed, and can send the same text again.
TEST_F(GiftCodes, AMissingReplyReadsErrorAndKeepsTheWindowAndText)
{
    EnterMainScene();
    const int coins = Coins();
    Open();
    // Set before Submit, so that it is in place when the request goes out.
    hub.AnswerNull<SubmitGiftCodeReq>();
    Submit("WELCOME");
    engine.Advance(0.5s);
    EXPECT_EQ(Toast(), Texts::Get("Error"));
    EXPECT_TRUE(app.Shows("Window_GiftCodePanel"));
    EXPECT_EQ(app.Property("inputField", "text").toString(), "WELCOME");
    EXPECT_FALSE(app.Shows("loadingObject"));
    EXPECT_EQ(Coins(), coins);
    ExpectWalletsAgree();
}

TEST_F(GiftCodes, AGoodCodeCreditsGoesHomeAndWorksOnce)
{
    EnterMainScene();
    const int coins = Coins();
    Open();
    Submit("WELCOME");
    engine.Advance(1s);
    EXPECT_FALSE(app.Shows("Window_GiftCodePanel"));
    EXPECT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::GameSelection));
    EXPECT_EQ(Coins(), coins + 500);
    ExpectWalletsAgree();
    EXPECT_TRUE(app.Analytics().flows.contains("+500 Coin Extra/Code_Gift"));
    // Coins are credited without a dialog, unlike the VIP time below.
    EXPECT_FALSE(app.Shows("DialogBox"));

    // The field keeps the code for the next opening, and the hub takes it only once.
    Open();
    EXPECT_EQ(app.Property("inputField", "text").toString(), "WELCOME");
    app.Tap("okButton");
    EXPECT_EQ(Toast(), Texts::Get("Not_Valid"));
    EXPECT_EQ(Coins(), coins + 500);
}

TEST_F(GiftCodes, VipTimeIsCreditedAndConfirmedWithTheVipDialog)
{
    EnterMainScene();
    Open();
    Submit("VIPWEEK");
    engine.Advance(1s);
    // Seven days of 86,400 seconds. The whole value is compared, not a difference, so the player
    // has to start without VIP time.
    EXPECT_EQ(VipSeconds(), 604800);
    ExpectWalletsAgree();
    EXPECT_TRUE(app.Shows("vipBadge"));
    ASSERT_TRUE(app.Shows("DialogBox"));
    EXPECT_EQ(app.TextOf("DialogBox/titleText"), Texts::Get("Reward"));
    EXPECT_TRUE(app.TextOf("DialogBox/contentText").contains(Utility::SecondsToYearsOrMonthsOrDays(604800)));
}

} // namespace
