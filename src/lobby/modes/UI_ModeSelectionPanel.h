#pragma once

#include "engine/Publication.h"
#include "lobby/modes/GameModeCard.h"
#include "lobby/modes/LBPanel.h"
#include "lobby/modes/TopThreeBoard.h"
#include "messages/hub/Rooms.h"
#include "shell/windows/UI_WindowBase.h"
#include "ui/stage/ViewList.h"

// A game's room types, of which the player picks one for a quick match, and its leaderboards. It is opened with the
// game's online count, the game's Record, the MatchMakingSource and that source's id.
class UI_ModeSelectionPanel : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(QString gameName READ GameName NOTIFY gameChanged)
    Q_PROPERTY(QString gameBanner READ GameBanner NOTIFY gameChanged)
    Q_PROPERTY(int onlinePlayers MEMBER m_onlinePlayers NOTIFY gameChanged)
    Q_PROPERTY(QVariantList cards READ Cards NOTIFY gameChanged)
    Q_PROPERTY(bool offersTeams READ OffersTeams NOTIFY gameChanged)
    Q_PROPERTY(bool offersShop READ OffersShop NOTIFY gameChanged)
    Q_PROPERTY(bool offersCosmetics READ OffersCosmetics NOTIFY gameChanged)
    Q_PROPERTY(bool teamSelected MEMBER teamSelected NOTIFY teamChanged)
    Q_PROPERTY(TopThreeBoard* topThree MEMBER m_topThree CONSTANT)
    Q_PROPERTY(LBPanel* lbPanel MEMBER lbPanel CONSTANT)

public:
    static inline UI_ModeSelectionPanel* instance = nullptr;

    UI_ModeSelectionPanel();

    void ShowWindow(const WindowArgs& args) override;
    void MakeFreeForTutorial();

    Q_INVOKABLE void CloseClicked();
    Q_INVOKABLE void FriendsClicked();
    Q_INVOKABLE void ShopClicked();
    // The game's cosmetics window, for a game with a collection.
    Q_INVOKABLE void CosmeticsClicked();
    Q_INVOKABLE void OnTablesTabClicked() { lbPanel->SetActive(false); }
    Q_INVOKABLE void OnLbTabClicked() { lbPanel->SetActive(true); }
    Q_INVOKABLE void OnTeamBtnClicked() { SelectTeam(true); }
    Q_INVOKABLE void OnSingleBtnClicked() { SelectTeam(false); }
    Q_INVOKABLE void CardClicked(GameModeCard* card);

    QString GameName() const;
    QString GameBanner() const;
    QVariantList Cards() const { return ViewList(modesCard.mid(0, std::ssize(gameConfig->RoomTypes))); }
    bool OffersTeams() const { return gameConfig->TeamGameIsActive; }
    static bool OffersShop();
    bool OffersCosmetics() const { return gameConfig->OffersCosmetics(); }

signals:
    void gameChanged();
    void teamChanged();

private:
    // What a tap on a card has asked for. The game's page may take a while to load before it can start.
    struct Choice {
        Record<nimbo::GameConfigs::GameConfig> game;
        Record<nimbo::GameConfigs::RoomType> roomType;
        nimbo::MatchMakingSource source;
        int sourceID;
        bool isTeamGame;
    };

    void SelectTeam(bool team);
    void CheckFeeAndStart(Choice choice);
    void Start(const Choice& choice);

    Record<nimbo::GameConfigs::GameConfig> gameConfig;
    nimbo::MatchMakingSource matchMakingSource{};
    int sourceID = 0;
    int m_onlinePlayers = 0;
    bool teamSelected = false;
    QList<GameModeCard*> modesCard; // as many as any game has needed so far
    TopThreeBoard* m_topThree = new TopThreeBoard(this);
    LBPanel* lbPanel;
    Publication<UI_ModeSelectionPanel> m_publication{instance, this};
};
