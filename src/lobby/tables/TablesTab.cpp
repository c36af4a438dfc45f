/*
 * Asks the hub for rooms and lists the replies as cards: the server's rooms first, then the
 * players', then those already started. The first reply with all three lists also starts the
 * routine that keeps asking, so GetRooms has to be called once from outside before the list
 * refreshes itself.
 */
#include "lobby/tables/TablesTab.h"

#include "lobby/tables/TableCards.h"
#include "messages/hub/Configuration.h"
#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "shell/requests/Request.h"
#include "transport/session/NetworkManager.h"

TablesTab::TablesTab()
    : ViewObject(Layer::Embedded)
    , m_cards(new TableCards(this))
{
    SetActive(false);
}

void TablesTab::OnCreated()
{
    // Cards look up the game's name whenever they are read, so announcing the rows again is enough
    // to show the new language.
    UI_Manager::Instance->OnLangChanged.Subscribe(this, [this] { m_cards->Redraw(); });
}

// One request is out at a time: a call made meanwhile is dropped, and Finally lowers the flag for
// the next.
void TablesTab::GetRooms()
{
    // Requests wait for the connection, and would pile up while it is away.
    if (std::exchange(m_isAsking, true))
        return;
    Request(this, NetworkManager::GetRooms, nimbo::GameMode::UserCreated)
        .Finally([this] {
            m_isAsking = false;
            m_loading = false;
            emit loadingChanged();
        })
        .OnNull([this] { m_cards->Replace({}); })
        .Then(std::bind_front(&TablesTab::onGetRooms, this));
}

void TablesTab::onGetRooms(const nimbo::GetRoomsRes& res)
{
    if (res.Rooms.IsNull() || res.StartedRooms.IsNull() || res.PimoraRooms.IsNull()) {
        m_cards->Replace({});
        return;
    }

    std::vector<TableCard> cards;
    for (const auto& room : res.PimoraRooms) {
        if (!room->UserInfos.IsNull() && room->RemainTime > 0)
            cards.push_back(TableCard::ForPimoraRoom(room, false));
    }
    // Counted before the started rooms are added: 2 server rooms let through, 5 players' rooms and
    // 3 started ones give 7.
    emit openTablesCounted(static_cast<int>(cards.size() + res.Rooms.size()));

    for (const auto& room : res.Rooms) {
        // A player's room needs at least one player, since the first is taken as its owner. A
        // server's room above may be listed with nobody in it.
        if (!room->UserInfos.empty())
            cards.push_back(TableCard::ForPlayersRoom(room, false));
    }
    for (const auto& room : res.StartedRooms) {
        if (room->UserInfos.empty())
            continue;
        if (room->GameMode == nimbo::GameMode::UserCreated)
            cards.push_back(TableCard::ForPlayersRoom(room, true));
        else if (room->GameMode == nimbo::GameMode::ServerCreated)
            cards.push_back(TableCard::ForPimoraRoom(room, true));
    }
    // A game that the catalogue lacks could be neither named nor played.
    std::erase_if(cards, [](const TableCard& card) { return !card.game; });
    m_cards->Replace(std::move(cards));

    // Each full reply comes by here, and the check keeps it to one routine.
    if (!m_refresh.IsRunning())
        m_refresh = StartRoutine(Parent(), RefreshTablesTab());
}

Routine TablesTab::RefreshTablesTab()
{
    while (true) {
        // Read anew in each round, so a changed configuration counts from the next wait. A
        // configured 0 waits 1 second, a 5 waits 5. While a game is open the round passes without
        // a request, but the loop goes on.
        const Seconds delay(NetworkManager::Configs->Configs->GetGroupOpenRoomsDelay);
        co_await Wait(std::max(delay, ShortestRefreshDelay));
        if (!shell::gameScreen->IsGameOpen())
            GetRooms();
    }
}
