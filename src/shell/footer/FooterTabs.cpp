// The footer's tabs, as screens reach them through UI_Manager.

#include "shell/UI_Manager.h"
#include "shell/footer/Footer.h"

void UI_Manager::OnGamesTabBtnClicked()
{
    footer->GamesTabClicked();
}

void UI_Manager::OnFriendsTabBtnClicked()
{
    footer->FriendsTabClicked();
}

// Sends the click event, then asks for the shop's coin section.
void UI_Manager::OnShopTabBtnClicked()
{
    footer->ShopTabClicked();
}

// Goes straight to the given section, without the click event of the overload above.
void UI_Manager::OnShopTabBtnClicked(ShopTabs tab)
{
    footer->OpenShopTab(tab);
}

void UI_Manager::OpenFriendsTab()
{
    footer->OpenFriendsTab();
}

void UI_Manager::OpenGroupsTab()
{
    footer->OpenGroupsTab();
}

// Sets the marks only; no window is opened or closed.
void UI_Manager::ToggleTabBtns(bool games, bool friends, bool shop)
{
    footer->ToggleTabBtns(games, friends, shop);
}
