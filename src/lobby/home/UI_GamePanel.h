#pragma once

#include "engine/Publication.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Rooms.h"
#include "shell/Ports.h"
#include "shell/windows/UI_WindowBase.h"
#include "transport/hub/HubTypes.h"

class Cat;
class EventRows;
class GameTiles;
class GamesTablesTab;
class SpecialOfferCardInGameTab;
class TablesTab;

// The lobby, which is the app's home: the offer, the running events, and the games or the open tables. It also keeps
// the record of the game about to run, which every road into a game fills.
class UI_GamePanel : public UI_WindowBase, public shell::LobbyLinks {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_MOC_INCLUDE("lobby/home/EventRows.h")
    Q_MOC_INCLUDE("lobby/home/GameTiles.h")
    Q_MOC_INCLUDE("lobby/home/SpecialOfferCardInGameTab.h")
    Q_MOC_INCLUDE("lobby/mascot/Cat.h")
    Q_MOC_INCLUDE("lobby/tables/GamesTablesTab.h")
    Q_MOC_INCLUDE("lobby/tables/TablesTab.h")
    Q_PROPERTY(Cat* cat MEMBER cat CONSTANT)
    Q_PROPERTY(SpecialOfferCardInGameTab* offer MEMBER offer CONSTANT)
    Q_PROPERTY(EventRows* events MEMBER events CONSTANT)
    Q_PROPERTY(GameTiles* games MEMBER m_games CONSTANT)
    Q_PROPERTY(GamesTablesTab* tabs MEMBER createdGamesTablesTab CONSTANT)
    Q_PROPERTY(TablesTab* tablesPanel MEMBER tablesPanel CONSTANT)
    Q_PROPERTY(ViewObject* liveChatBar READ LiveChatBar NOTIFY tabChanged)
    Q_PROPERTY(bool showsTables MEMBER m_showsTables NOTIFY tabChanged)
    Q_PROPERTY(bool scrollInteractable MEMBER m_scrollInteractable NOTIFY scrollInteractableChanged)

public:
    using GameConfig = nimbo::GameConfigs::GameConfig;
    using RoomType = nimbo::GameConfigs::RoomType;

    static inline UI_GamePanel* instance = nullptr;

    UI_GamePanel();

    void ShowWindow(const WindowArgs& args) override;
    void OnBackClicked() override;

    // A refresh builds anew only when the number of events has changed.
    void SetAvailableGames(bool isRefresh);
    void RefreshPlayerLeagueInfos();
    void OpenGiftEvent() override;

    Q_INVOKABLE void OpenCreateRoom();
    void SetGamesScrollInteractable(bool interactable);
    void ScrollToGames() { emit gamesWanted(); }

    // The roads into a game: QuickMatch.cpp
    void OnAvailableGameClicked(const Record<GameConfig>& gameData, nimbo::MatchMakingSource matchMakingSource,
                                int sourceID) override;
    void StartNewGame(const Record<GameConfig>& gameData, const Record<RoomType>& roomType, bool isDefTutorial,
                      nimbo::MatchMakingSource matchMakingSource, int sourceID, bool isTeamGame);

    void SetSelectedGameInfo(const Record<GameConfig>& gameConfig, const Record<RoomType>& roomType, int roomID,
                             int gameID, int capacity, int roomTypeID, const Records<nimbo::ShortUserInfo>& userInfos);

    // The game about to run. Each start overwrites it, and nothing clears it.
    Record<GameConfig> currentGameConfig;
    Record<RoomType> currentRoomType;
    Record<nimbo::GameRoomInfo> currentRoomInfo;

    SpecialOfferCardInGameTab* const offer;
    EventRows* const events;
    Cat* const cat;
    GamesTablesTab* const createdGamesTablesTab;

signals:
    void tabChanged();
    void scrollInteractableChanged();
    void gamesWanted();

private:
    void OnGetPlayerRankInEvents(const nimbo::GetPlayerRankInEventsRes& res);
    void ShowGamesTab();
    void ShowTablesTab();
    void ShowTab(bool tables);
    static ViewObject* LiveChatBar();

    GameTiles* const m_games;
    TablesTab* const tablesPanel;
    bool m_showsTables = false;
    bool m_scrollInteractable = true;
    Publication<UI_GamePanel> m_publication{instance, this};
};
