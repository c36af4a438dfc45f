#pragma once

#include "engine/Routine.h"
#include "lobby/tables/TableCard.h"
#include "transport/hub/HubTypes.h"
#include "ui/stage/ViewObject.h"

// The shortest pause between two refreshes of a list of rooms, whatever the configuration says: none would ask the hub
// again as each reply lands.
inline constexpr Seconds ShortestRefreshDelay = 1s;

class TableCards;

// The lobby's list of open tables. It scrolls by itself, so its ViewHost must be given a height. It starts inactive,
// and the lobby, which is its parent, switches it on and off. The list is kept fresh for as long as the lobby is
// active, also while it is off, because the other tab shows how many tables there are.
class TablesTab : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the lobby")
    Q_MOC_INCLUDE("lobby/tables/TableCards.h")
    Q_PROPERTY(TableCards* cards MEMBER m_cards CONSTANT)
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY loadingChanged)

public:
    TablesTab();

    // Asks the hub now. The lobby does so at each selection of either tab.
    void GetRooms();

    // A tap on a card: Joining.cpp
    Q_INVOKABLE void JoinGame(const TableCard& card);

signals:
    // For GamesTablesTab::SetCount.
    void openTablesCounted(int count);
    void loadingChanged();

private:
    void OnCreated() override;

    void onGetRooms(const nimbo::GetRoomsRes& res);
    Routine RefreshTablesTab();

    TableCards* const m_cards;
    JobHandle m_refresh;
    bool m_isAsking = false;
    bool m_loading = true; // until the first answer
};
