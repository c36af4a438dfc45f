// The places that a link of the feed leads to: a section's name, "X" and a number, as in "OpenLeagueX7".

#include "engine/Log.h"
#include "lobby/game/GameController.h"
#include "lobby/home/EventRows.h"
#include "lobby/home/UI_GamePanel.h"
#include "lobby/tables/GamesTablesTab.h"
#include "messages/hub/Rooms.h"
#include "people/feed/livechat/SocialFeedManager.h"
#include "shell/UI_Manager.h"
#include "shell/header/HeaderPanel.h"
#include "shell/windows/BackManager.h"

// Splits the link at its first "X" and goes home before opening the section. Sections that live on
// the home panel are passed over while that panel does not exist.
void SocialFeedManager::GetActionLink(const QString& action)
{
    Log::Info("Feed link " + action);
    const qsizetype separator = action.indexOf('X');
    if (separator < 0)
        return;
    const QString name = action.left(separator);
    bool isNumber = false;
    // Only the part up to a second "X" is read, so "OpenLeagueX7X2" gives 7. "ShopTabX" has no
    // number and is ignored, which means that even sections that make no use of the number must
    // carry one.
    const int id = action.mid(separator + 1).section('X', 0, 0).toInt(&isNumber);
    if (!isNumber)
        return;

    // This comes before the name is compared, so an unknown name with a valid number still leads
    // home.
    BackManager::instance->BackToHome();
    UI_Manager& ui = *UI_Manager::Instance;
    UI_GamePanel* home = UI_GamePanel::instance;
    if (name == "Register") {
        ui.headerPanel->RegClicked();
    } else if (name == "OpenLeague" && home) {
        home->events->OpenLeagueById(id);
    } else if (name == "GamesTab" && home) {
        home->createdGamesTablesTab->GamesTabCLicked();
        home->ScrollToGames();
    } else if (name == "OpenMarathon" && home) {
        home->events->OpenMarathonById(id);
    } else if (name == "GroupsTab") {
        ui.OpenGroupsTab();
    } else if (name == "Profile") {
        ui.OpenWindow(WindowType::OthersProfile, {id});
    } else if (name == "FriendsTab") {
        ui.OpenFriendsTab();
    } else if (name == "ShopTab") {
        ui.OnShopTabBtnClicked(ShopTabs::COIN);
    } else if (name == "CustomGameTab" && home) {
        home->createdGamesTablesTab->TablesTabClicked();
    } else if (name == "QuickMatch" && home) {
        // An ID for which no game data is found starts nothing.
        if (const auto game = GameController::GetGameDataByGameId(id))
            home->OnAvailableGameClicked(game, nimbo::MatchMakingSource::QuickMatch, 0);
    }
}
