/*
 * Turns tab clicks and calls from other screens into open windows, and moves the mark to the
 * chosen tab. These paths meet in Open, which opens the window first and then marks its tab if the
 * window exists. The clicks add logging or analytics events around that.
 */
#include "shell/footer/Footer.h"

#include "engine/Log.h"
#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/sound/SoundManager.h"
#include "transport/session/NetworkManager.h"

namespace {

constexpr int GroupsSubTab = 1;

bool IsOpen(WindowType tab)
{
    return UI_Manager::Instance->IsWindowOpen(tab);
}

} // namespace

Footer::Footer()
    : ViewObject(Layer::Footer)
    , m_showsShop(NetworkManager::ActiveUser->IsShopVisible)
{
}

void Footer::ToggleTabBtns(bool games, bool friends, bool shop)
{
    // Asking for a tab that is already marked changes nothing and sends no signal. With games
    // marked, (true, false, false) returns here, while (false, false, false) goes on and clears
    // all the marks.
    if ((games && m_games) || (friends && m_friends) || (shop && m_shop))
        return;
    m_games = games;
    m_friends = friends;
    m_shop = shop;
    emit marksChanged();
}

void Footer::GamesTabClicked()
{
    if (IsOpen(WindowType::GameSelection))
        return;
    Log::Info("OnGamesTabBtnClicked");
    Open(WindowType::GameSelection);
    SoundManager::PlayTabSfx();
}

void Footer::FriendsTabClicked()
{
    // Checked before the event is sent, so a click on the tab that is already open is not counted.
    if (IsOpen(WindowType::Friends))
        return;
    GameAnalyticsManager::DesignEvent("Click:People:Root");
    OpenFriendsTab();
    SoundManager::PlayTabSfx();
    if (shell::tutorial->IsInTutorial())
        GameAnalyticsManager::TutorialStep("People");
}

void Footer::ShopTabClicked()
{
    GameAnalyticsManager::DesignEvent("Click:Shop:Root");
    OpenShopTab(ShopTabs::COIN);
}

void Footer::OpenFriendsTab()
{
    if (!IsOpen(WindowType::Friends))
        Open(WindowType::Friends);
}

void Footer::OpenGroupsTab()
{
    // An open window is closed first, so that it opens anew with the sub-tab as its argument.
    // OpenFriendsTab leaves an open one as it is.
    if (IsOpen(WindowType::Friends))
        UI_Manager::Instance->CloseWindow(WindowType::Friends);
    Open(WindowType::Friends, {GroupsSubTab});
}

void Footer::OpenShopTab(ShopTabs tab)
{
    // Asks the user's current flag, not m_showsShop, which was copied at construction.
    if (IsOpen(WindowType::Shop) || !NetworkManager::ActiveUser->IsShopVisible)
        return;
    Open(WindowType::Shop, {tab});
    SoundManager::PlayTabSfx();
}

// A tab without a window stays unmarked, since the window that showed before it still does. A window that is made on
// first opening has one only once it is open.
void Footer::Open(WindowType tab, const WindowArgs& args)
{
    UI_Manager::Instance->OpenWindow(tab, args);
    if (UI_Manager::Instance->GetWindow(tab))
        ToggleTabBtns(tab == WindowType::GameSelection, tab == WindowType::Friends, tab == WindowType::Shop);
}
