/*
 * Puts the lobby together from its parts and decides when they are rebuilt. Showing the window
 * fills it if need be, then asks the hub for the competitions. The reply is stored in
 * NetworkManager, may lead to a rebuild, and then gives the event rows their ranks. Signals from
 * the tab buttons switch between the games and the tables.
 */
#include "lobby/home/UI_GamePanel.h"

#include "lobby/Ports.h"
#include "lobby/home/EventRows.h"
#include "lobby/home/GameTiles.h"
#include "lobby/home/SpecialOfferCardInGameTab.h"
#include "lobby/mascot/Cat.h"
#include "lobby/tables/GamesTablesTab.h"
#include "lobby/tables/TablesTab.h"
#include "messages/hub/Leagues.h"
#include "messages/hub/Levels.h"
#include "shell/UI_Manager.h"
#include "shell/requests/Request.h"
#include "shell/sound/SoundManager.h"
#include "shell/toasts/SnackbarManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

UI_GamePanel::UI_GamePanel()
    : UI_WindowBase(WindowType::GameSelection, Layer::TabWindows)
    , offer(Create<SpecialOfferCardInGameTab>())
    , events(Create<EventRows>())
    , cat(Create<Cat>())
    , createdGamesTablesTab(Create<GamesTablesTab>())
    , m_games(Create<GameTiles>())
    , tablesPanel(Create<TablesTab>())
{
    connect(createdGamesTablesTab, &GamesTablesTab::gamesTabSelected, this, &UI_GamePanel::ShowGamesTab);
    connect(createdGamesTablesTab, &GamesTablesTab::tablesTabSelected, this, &UI_GamePanel::ShowTablesTab);
    // The two views don't know each other, so the count of open tables is handed from one to the
    // other here.
    connect(tablesPanel, &TablesTab::openTablesCounted, createdGamesTablesTab, &GamesTablesTab::SetCount);
}

void UI_GamePanel::ShowWindow(const WindowArgs& args)
{
    // Filled before the view first shows, so that the lobby is laid out once. The replies of a quick hub may have
    // built it already, and its rows would lose their ranks.
    if (!m_games->IsBuilt())
        SetAvailableGames(false);
    UI_WindowBase::ShowWindow(args);
    UI_Manager& ui = *UI_Manager::Instance;
    for (const WindowType tab : {WindowType::Friends, WindowType::Shop}) {
        if (ui.IsWindowOpen(tab))
            ui.CloseWindow(tab);
    }
    ui.ToggleTabBtns(true, false, false);
    m_games->RefreshOnlineCounts();
    // Asked at each showing, so the ranks are renewed even when the lobby itself was built
    // earlier.
    RefreshPlayerLeagueInfos();
}

void UI_GamePanel::OnBackClicked()
{
    UI_Manager::Instance->OpenWindow(WindowType::QuitConfirmation);
}

void UI_GamePanel::SetAvailableGames(bool isRefresh)
{
    if (isRefresh && events->IsUpToDate())
        return;
    // The offer and the events are taken away first, so during the tutorial the lobby stays
    // without them.
    offer->Remove();
    events->Clear();
    if (!shell::tutorial->IsInTutorial()) {
        offer->SetSpecialOffers(NetworkManager::ActiveUser->SpecialOffers);
        events->Build();
    }
    createdGamesTablesTab->Reset();
    // Built after the events, because the ids of the games with a cash prize come from them.
    m_games->Build(events->CashPrizeGameIDs());
}

void UI_GamePanel::RefreshPlayerLeagueInfos()
{
    Request(this, NetworkManager::SendGetPlayerRankInEvents)
        .Then(std::bind_front(&UI_GamePanel::OnGetPlayerRankInEvents, this));
}

void UI_GamePanel::OnGetPlayerRankInEvents(const nimbo::GetPlayerRankInEventsRes& res)
{
    NetworkManager::Leagues = res.Leagues;
    NetworkManager::Marathons = res.Marathons;
    NetworkManager::GiftEvens = res.GiftEvents;
    // The new lists have to be stored before this, as the rebuild is for them. The ranks come
    // last, because rows built afterwards would be without them.
    SetAvailableGames(true);
    events->ShowRanks(res);
}

void UI_GamePanel::OpenGiftEvent()
{
    events->OpenGiftEvent();
}

void UI_GamePanel::ShowGamesTab()
{
    // Comes before the tab signal, on which the view reads the chat bar anew.
    lobby::liveChat->Show();
    ShowTab(false);
}

void UI_GamePanel::ShowTablesTab()
{
    if (ViewObject* bar = LiveChatBar())
        bar->SetActive(false);
    ShowTab(true);
}

void UI_GamePanel::ShowTab(bool tables)
{
    // Set before the signal, since whoever hears it reads this value.
    m_showsTables = tables;
    emit tabChanged();
    tablesPanel->SetActive(tables);
    // For the games too, whose tab shows how many tables are open.
    tablesPanel->GetRooms();
    SoundManager::PlayTabSfx();
}

ViewObject* UI_GamePanel::LiveChatBar()
{
    return lobby::liveChat->Bar();
}

void UI_GamePanel::OpenCreateRoom()
{
    // The minimum itself is enough: with a minimum of 5, level 5 opens the window and level 4 gets
    // the message.
    if (NetworkManager::ActiveUser->CurrentXpLevel->Level
        >= NetworkManager::Configs->Configs->CustomRoom->MinimumLevelRequired)
        UI_Manager::Instance->OpenWindow(WindowType::CreateRoom);
    else
        SnackbarManager::instance->NewSnackbar(Texts::Get("Not_Required_Level"));
}

void UI_GamePanel::SetGamesScrollInteractable(bool interactable)
{
    m_scrollInteractable = interactable;
    emit scrollInteractableChanged();
}

void UI_GamePanel::SetSelectedGameInfo(const Record<GameConfig>& gameConfig, const Record<RoomType>& roomType,
                                       int roomID, int gameID, int capacity, int roomTypeID,
                                       const Records<nimbo::ShortUserInfo>& userInfos)
{
    currentGameConfig = gameConfig;
    currentRoomType = roomType;
    // The whole record is written at once, and fields not named here get their defaults, so
    // nothing of the previous room carries over.
    currentRoomInfo = nimbo::GameRoomInfo{
        .RoomID = roomID, .Capacity = capacity, .UserInfos = userInfos, .GameID = gameID, .RoomTypeID = roomTypeID};
}
