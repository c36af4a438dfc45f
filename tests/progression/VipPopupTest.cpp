#include "ShopFixture.h"
#include "messages/hub/Levels.h"
#include "shell/UI_Manager.h"
#include "shell/footer/ShopTabs.h"
#include "ui/text/LocalizationManager.h"

using namespace nimbo;

namespace {

struct VipPopup : ShopFixture {
    void Open()
    {
        UI_Manager::Instance->OpenWindow(WindowType::VipPopup);
        engine.Advance(1s);
        ASSERT_TRUE(app.Shows("VipPopupPanel"));
    }
    // Reads the lines by their index on screen, so Features()[0] is the first perk.
    QStringList Features()
    {
        QStringList lines;
        for (int i = 0; i < app.Count("vipFeatureItem"); ++i)
            lines << app.TextOf(QString("vipFeatureItem[%1]/text").arg(i));
        return lines;
    }
};

TEST_F(VipPopup, TheFreePeriodIsClaimedOnceAndThenThePacksShow)
{
    Player().CanGetTrialVIP = true;
    // 72 hours appear as 3 days on the button, and are credited as 72 * 3600 = 259200 seconds.
    standIn.configs.TrialVIPDurationHours = 72;
    // The hub lets only a VIP write in the public groups, to a player of their level.
    standIn.publicGroupEntry = {.ChatIsEnabled = false, .VipButton = true};
    // Exactly the lowest level allowed, so that only the missing VIP state keeps the chat closed.
    Player().CurrentXpLevel.Edit().Level = standIn.configs.PublicGroupsInfo->MinimumLevelRequired;
    EnterMainScene();
    // The shop is opened before the claim so that its coin cards already exist, without the badge.
    // The end of the test can then tell whether they changed while hidden.
    UI_Manager::Instance->OnShopTabBtnClicked(ShopTabs::COIN);
    engine.Advance(1s);
    ASSERT_FALSE(app.Shows("shopItem_coin_1/vipBonusBadge"));
    EXPECT_FALSE(app.Shows("vipBadge"));

    // The first public group's chat is open beneath the popup, and only offers a game.
    app.Tap("friendsTabBtn");
    engine.Advance(1s);
    app.Tap("groupsTabBtn");
    engine.Advance(1s);
    app.Tap("groupButton[0]");
    engine.Advance(1s);
    ASSERT_TRUE(app.Shows("ChatUiManager"));
    EXPECT_FALSE(app.IsEnabled("chatInputField"));
    EXPECT_TRUE(app.ShowsText(Texts::Get("Chat_NeedVip")));
    EXPECT_TRUE(app.Shows("buyVipButton"));

    Open();
    ASSERT_TRUE(app.Shows("claimTrialButton"));
    EXPECT_FALSE(app.Shows("vipPacksHolder"));
    EXPECT_EQ(app.TextOf("claimTrialButton"),
              Texts::Digits(QString("%1 3 %2").arg(Texts::Get("Activate"), Texts::Get("Free_Days"))));
    EXPECT_EQ(Features().size(), 6);

    app.Tap("claimTrialButton");
    engine.Advance(1s);
    ASSERT_EQ(hub.Received<ClaimTrialVIPReq>().size(), 1);
    EXPECT_EQ(VipSeconds(), 259200);
    ExpectWalletsAgree();
    EXPECT_FALSE(NetworkManager::ActiveUser->CanGetTrialVIP);
    // A successful claim closes the popup by itself, which is why the chat beneath it can be
    // checked next without another tap.
    EXPECT_FALSE(UI_Manager::Instance->IsWindowOpen(WindowType::VipPopup));
    EXPECT_TRUE(app.Shows("vipBadge"));
    EXPECT_FALSE(app.Shows("loadingObject"));
    // The chat may be written in at once, with no new word from the hub.
    ASSERT_TRUE(app.Shows("ChatUiManager"));
    EXPECT_TRUE(app.IsEnabled("chatInputField"));
    EXPECT_FALSE(app.ShowsText(Texts::Get("Chat_NeedVip")));
    EXPECT_FALSE(app.Shows("buyVipButton"));
    // The shop's coin cards took the badge while it was hidden.
    UI_Manager::Instance->OnShopTabBtnClicked(ShopTabs::COIN);
    engine.Advance(1s);
    EXPECT_TRUE(app.Shows("shopItem_coin_1/vipBonusBadge"));

    Open();
    EXPECT_FALSE(app.Shows("claimTrialButton"));
    ASSERT_TRUE(app.Shows("vipPacksHolder"));
    EXPECT_EQ(app.Count("vipPacksHolder/titleText"), 2);
    EXPECT_EQ(app.Property("vipPacksHolder/shopItem_vip_1/image", "name").toString(), "shop/vip-1");
}

TEST_F(VipPopup, ARefusedClaimLeavesTheButtonToPressAgain)
{
    Player().CanGetTrialVIP = true;
    EnterMainScene();
    Open();
    // The hub knows better: the account has had its free period.
    Player().CanGetTrialVIP = false;
    // The app took up the right to a trial when it started, and the hub's player lost it only
    // afterwards. The button is therefore still there, and the hub refuses.
    app.Tap("claimTrialButton");
    engine.Advance(1s);
    EXPECT_TRUE(app.Shows("claimTrialButton"));
    EXPECT_EQ(VipSeconds(), 0);
    ExpectWalletsAgree();
    EXPECT_FALSE(app.Shows("loadingObject"));
    // A refusal leaves the app's own flag as it was, and with it the button.
    EXPECT_TRUE(NetworkManager::ActiveUser->CanGetTrialVIP);

    hub.AnswerNull<ClaimTrialVIPReq>();
    app.Tap("claimTrialButton");
    engine.Advance(1s);
    EXPECT_TRUE(app.Shows("claimTrialButton"));
    EXPECT_FALSE(app.Shows("loadingObject"));
    EXPECT_EQ(hub.Received<ClaimTrialVIPReq>().size(), 2);
}

TEST_F(VipPopup, ALanguageSwitchRewritesThePerksButNotTheClaimLabel)
{
    Player().CanGetTrialVIP = true;
    // Only whole days are shown: 36 / 24 is 1.5, and the label says 1.
    standIn.configs.TrialVIPDurationHours = 36;
    EnterMainScene();
    Open();
    const QString label = app.TextOf("claimTrialButton");
    EXPECT_EQ(label, Texts::Digits(QString("%1 1 %2").arg(Texts::Get("Activate"), Texts::Get("Free_Days"))));
    // The figures are the percentages that ShopFixture sets, 10 for a win and 20 for a purchase.
    EXPECT_EQ(Features()[0], Texts::Digits("10" + Texts::Get("Vip_Feature1")));
    EXPECT_EQ(Features()[1], Texts::Digits("20" + Texts::Get("Vip_Feature2")));

    // Picks whichever language the app did not start in. The last check gets back to the first one
    // as 1 - other, so the two indexes have to be 0 and 1.
    const int other = LocalizationManager::CurrentLanguageIndex() == LocalizationManager::English
                          ? LocalizationManager::Persian
                          : LocalizationManager::English;
    LocalizationManager::SetCurrentLanguageIndex(other);
    UI_Manager::Instance->LanguageChanged();
    engine.Advance(0.1s);
    ASSERT_EQ(Features().size(), 6);
    EXPECT_EQ(Features()[0], Texts::Digits("10" + Texts::Get("Vip_Feature1")));
    EXPECT_EQ(Features()[5], Texts::Get("Vip_Feature6"));
    // The label's words stay in the language they were written in.
    EXPECT_TRUE(app.TextOf("claimTrialButton").contains(LocalizationManager::GetLocalizedValue("Activate", 1 - other)));
}

} // namespace
