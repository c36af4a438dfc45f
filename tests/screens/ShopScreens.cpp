/*
 * Draws the shop's tabs, the VIP popup with and without a trial, and the gift code dialog. The
 * player's VIP time or right to a trial is set before the main scene is entered, and each window
 * is given a second to open.
 */
#include "Screens.h"
#include "appdriver/AppTest.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "shell/UI_Manager.h"
#include "shell/footer/ShopTabs.h"

namespace {

struct ShopScreens : AppTest {
    void OpenShop()
    {
        app.Tap("shopTabBtn");
        engine.Advance(1s);
    }
};

// The built-in offer on top, then the coin packs; a VIP sees the bonus on each.
TEST_F(ShopScreens, Shop)
{
    // One day, in seconds, is enough to count as a VIP.
    Player().Resource.Edit().VIPAccountDuration = 86400;
    EnterMainScene();
    OpenShop();
    DrawScreens(app, "shop");
}

TEST_F(ShopScreens, ShopVipPacks)
{
    EnterMainScene();
    // Goes straight to the VIP tab, where OpenShop would tap the footer's button.
    UI_Manager::Instance->OnShopTabBtnClicked(ShopTabs::VIP);
    engine.Advance(1s);
    DrawScreens(app, "shop-vip");
}

TEST_F(ShopScreens, ShopExchange)
{
    EnterMainScene();
    OpenShop();
    // The path names the button inside that one pack, since other packs have a button too.
    app.Tap("shopItem_ticket_pack_2/button");
    engine.Advance(1s);
    DrawScreens(app, "shop-exchange");
}

TEST_F(ShopScreens, VipPopupTrial)
{
    Player().CanGetTrialVIP = true;
    EnterMainScene();
    UI_Manager::Instance->OpenWindow(WindowType::VipPopup);
    engine.Advance(1s);
    DrawScreens(app, "vip-popup-trial");
}

TEST_F(ShopScreens, VipPopupPacks)
{
    // Set outright, so the popup offers packs whatever the player's default is.
    Player().CanGetTrialVIP = false;
    EnterMainScene();
    UI_Manager::Instance->OpenWindow(WindowType::VipPopup);
    engine.Advance(1s);
    DrawScreens(app, "vip-popup-packs");
}

TEST_F(ShopScreens, GiftCode)
{
    EnterMainScene();
    UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
    engine.Advance(1s);
    UI_RegisterLoginPanel::instance->SettingClicked();
    engine.Advance(1s);
    app.Tap("giftCodeBtn");
    engine.Advance(1s);
    // The code is typed but not sent, so the picture shows the filled field.
    app.Type("inputField", "WELCOME");
    DrawScreens(app, "gift-code");
}

} // namespace
