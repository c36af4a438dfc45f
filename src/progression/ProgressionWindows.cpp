/*
 * Registers a maker for each window type below: a lambda that creates the panel through the
 * manager when it runs. The lambdas hold the manager by reference, so it must outlive them. The
 * plain makers return one new panel, while the shop and the dig map join two before they return.
 */
#include "progression/ProgressionWindows.h"

#include "progression/events/digmap/Window_ZurCollectibles.h"
#include "progression/events/digmap/Window_ZurEvent.h"
#include "progression/events/freecoins/FreeCoinPanel.h"
#include "progression/events/gift/UI_GiftEventMainPanel.h"
#include "progression/events/marathon/UI_MarathonPanel.h"
#include "progression/events/missions/UI_DailyMission.h"
#include "progression/leaderboards/LeaderboardPanel.h"
#include "progression/shop/ShopPanel.h"
#include "progression/shop/VipPopupPanel.h"
#include "progression/shop/Window_GiftCodePanel.h"
#include "progression/shop/cosmetics/GamesCosmeticsPanel.h"
#include "shell/UI_Manager.h"

void AddProgressionWindows(UI_Manager& ui)
{
    ui.AddWindowMaker(WindowType::GiftEventMain, [&ui] { return ui.Create<UI_GiftEventMainPanel>(); });
    ui.AddWindowMaker(WindowType::Leaderboard, [&ui] { return ui.Create<LeaderboardPanel>(); });
    ui.AddWindowMaker(WindowType::MarathonPanel, [&ui] { return ui.Create<UI_MarathonPanel>(); });
    ui.AddWindowMaker(WindowType::DailyMission, [&ui] { return ui.Create<UI_DailyMission>(); });
    ui.AddWindowMaker(WindowType::GameCosmetics, [&ui] { return ui.Create<GamesCosmeticsPanel>(); });
    // The free coins are a section of the shop, made with it.
    ui.AddWindowMaker(WindowType::Shop, [&ui] {
        // The section is created through the shop and handed over before the shop is returned, so
        // the manager never receives a shop without it.
        auto* shop = ui.Create<ShopPanel>();
        shop->SetFreeCoinPanel(shop->Create<FreeCoinPanel>());
        return shop;
    });
    ui.AddWindowMaker(WindowType::VipPopup, [&ui] { return ui.Create<VipPopupPanel>(); });
    ui.AddWindowMaker(WindowType::GiftCode, [&ui] { return ui.Create<Window_GiftCodePanel>(); });

    // The dig map and its collectibles come together: the map hands every event record to the collectibles.
    const auto digMap = [&ui]() -> UI_WindowBase* {
        // Both types registered below lead here; once the map exists, null is returned instead of
        // a second pair.
        if (ui.GetWindow(WindowType::ZurEventMain))
            return nullptr;
        // The map's constructor needs a reference to the collectibles, so they come first. A maker
        // returns one window, so this one is given to the manager by hand.
        auto* collectibles = ui.Create<Window_ZurCollectibles>();
        ui.RemoveAndAddWindow(collectibles);
        return ui.Create<Window_ZurEvent>(*collectibles);
    };
    ui.AddWindowMaker(WindowType::ZurEventMain, digMap);
    ui.AddWindowMaker(WindowType::ZurCollectibles, digMap);
}
