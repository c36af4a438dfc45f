#pragma once

#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Leaderboards.h"
#include "messages/hub/Leagues.h"
#include "shell/windows/UI_WindowBase.h"

class LeaderboardItemsPanel;
class LeagueLeaderboardItemsPanel;

// One of the two period tabs: the board that it shows.
struct LeaderboardToggleHelper {
    enum class LeaderboardPanelTabs { Daily = 10, Weekly = 11 };

    LeaderboardItemsPanel* panel = nullptr;
    LeaderboardPanelTabs tab = LeaderboardPanelTabs::Daily;
    bool isOn = false;
};

// The leaderboard window. Opened with [game, room type id, isLeague, isMarathon, the league or marathon, finished]:
// flags missing at the end count as false. Plain, it shows the daily and weekly boards of the game's room types, weekly
// first, a tab per room type after the first, and the player's own rank and score, or the way to register for a guest.
// With a league it shows the league's hint and board, and with a marathon the marathon's hint.
class LeaderboardPanel : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_MOC_INCLUDE("progression/leaderboards/LeaderboardItemsPanel.h")
    Q_MOC_INCLUDE("progression/leaderboards/LeagueLeaderboardItemsPanel.h")
    Q_PROPERTY(Mode mode MEMBER m_mode NOTIFY changed)
    Q_PROPERTY(QString gameTitle READ GameTitle NOTIFY changed)
    Q_PROPERTY(QString gameImage MEMBER gameImage NOTIFY changed)
    Q_PROPERTY(QString roomTypeTitle READ RoomTypeTitle NOTIFY changed)
    Q_PROPERTY(QStringList roomTabs READ RoomTabs NOTIFY changed)
    Q_PROPERTY(QString singleRoomName READ SingleRoomName NOTIFY changed)
    Q_PROPERTY(int selectedRoomTab MEMBER m_selectedRoomTab NOTIFY changed)
    Q_PROPERTY(bool weeklyShown READ WeeklyShown NOTIFY changed)
    Q_PROPERTY(LeaderboardItemsPanel* dailyPanel READ DailyPanel CONSTANT)
    Q_PROPERTY(LeaderboardItemsPanel* weeklyPanel READ WeeklyPanel CONSTANT)
    Q_PROPERTY(LeagueLeaderboardItemsPanel* leaguePanel MEMBER leaguePanel CONSTANT)
    Q_PROPERTY(QString yourRankNumber READ YourRankNumber NOTIFY changed)
    Q_PROPERTY(QString yourScoreNumber READ YourScoreNumber NOTIFY changed)
    Q_PROPERTY(bool registerShown MEMBER m_registerShown NOTIFY changed)
    Q_PROPERTY(bool justFriendly MEMBER m_justFriendly NOTIFY changed)
    Q_PROPERTY(QString commentText READ CommentText NOTIFY changed)
    Q_PROPERTY(bool isCashLeague MEMBER isCashLeague NOTIFY changed)
    Q_PROPERTY(QString leagueTopBanner MEMBER m_leagueTopBanner NOTIFY changed)

public:
    enum class Mode { Plain, League, Marathon };
    Q_ENUM(Mode)

    LeaderboardPanel();

    void ShowWindow(const WindowArgs& args) override;
    void OnBackClicked() override;

    // 1 or 2: the second or the third room type.
    Q_INVOKABLE void RoomTabClicked(int index);
    Q_INVOKABLE void DailyToggleChanged(bool isOn) { ToggleValueChangerd(dailyButton, isOn); }
    Q_INVOKABLE void WeeklyToggleChanged(bool isOn) { ToggleValueChangerd(weeklyButton, isOn); }
    Q_INVOKABLE void RegisterClicked();
    void ToggleValueChangerd(LeaderboardToggleHelper& helper, bool isOn);
    void SetRegisterButton();
    // Written by whichever board shows. Without a rank, only the score shows.
    void SetOwnRank(std::optional<int> rank, int score);
    // A plain board's player who has not won: a word in place of the rank, and a score of 0.
    void SetNotWonYet();

    Mode GetMode() const { return m_mode; }
    int CurrentRoomType() const { return currentRoomType; }
    int SelectedRoomTab() const { return m_selectedRoomTab; }
    QStringList RoomTabs() const;
    QString SingleRoomName() const;
    QString GameTitle() const;
    QString RoomTypeTitle() const;
    bool WeeklyShown() const { return weeklyButton.isOn; }
    bool RegisterShown() const { return m_registerShown; }
    bool JustFriendly() const { return m_justFriendly; }
    QString YourRankNumber() const;
    QString YourScoreNumber() const;
    QString CommentText() const;
    LeaderboardItemsPanel* DailyPanel() const { return dailyButton.panel; }
    LeaderboardItemsPanel* WeeklyPanel() const { return weeklyButton.panel; }
    LeagueLeaderboardItemsPanel* LeaguePanel() const { return leaguePanel; }

signals:
    void changed();

protected:
    void OnCreated() override;

private:
    void ShowPlain();
    void ShowLeague(const Record<nimbo::LeagueInfo>& league, bool finished);
    void ShowMarathon(const Record<nimbo::MarathonInfo>& marathon, bool finished);
    void SetBoards();
    void SwitchTogglesOff();

    Record<nimbo::GameConfigs::GameConfig> game;
    Mode m_mode = Mode::Plain;
    bool isCashLeague = false;
    int currentRoomType = 0;
    LeaderboardToggleHelper dailyButton;
    LeaderboardToggleHelper weeklyButton;
    LeagueLeaderboardItemsPanel* const leaguePanel;
    QString gameImage;
    bool m_roomTypeTitled = false;
    int m_selectedRoomTab = 0;
    // Kept as numbers, and written in the language of the moment.
    enum class OwnRank { Hidden, Shown, NotWonYet };
    OwnRank m_ownRank = OwnRank::Hidden;
    int yourRankNumber = 0;
    int yourScoreNumber = 0;
    bool m_registerShown = false;
    bool m_justFriendly = false;
    Record<nimbo::LocaliseString> m_hint;
    QString m_leagueTopBanner;
};
