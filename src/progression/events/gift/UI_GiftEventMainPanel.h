#pragma once

#include "messages/hub/Friends.h"
#include "messages/hub/GiftEvent.h"
#include "shell/windows/UI_WindowBase.h"

#include <QColor>

class FriendsListItemForEvent;
class LeaderboardItemForEvent;

// The gift event's window (66): the event's pictures and hint, the player's gift stock and the gifts received, a bar
// of four milestones with their claims, and one list that shows either the event's board (tab 1) or the accepted
// friends to send gifts to (tab 2). It opens with [whether the event has ended, the gifts received]. It always shows
// the session's first gift event, the one of its first showing.
class UI_GiftEventMainPanel : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_PROPERTY(QString hintText READ HintText NOTIFY eventChanged)
    Q_PROPERTY(QString remainedTitleText READ RemainedTitleText NOTIFY eventChanged)
    Q_PROPERTY(QString receivedText READ ReceivedText NOTIFY eventChanged)
    Q_PROPERTY(QString headerImage READ HeaderImage NOTIFY eventChanged)
    Q_PROPERTY(QString panelImage READ PanelImage NOTIFY eventChanged)
    Q_PROPERTY(QString remainedIcon READ RemainedIcon NOTIFY eventChanged)
    Q_PROPERTY(QString receivedIcon READ ReceivedIcon NOTIFY eventChanged)
    Q_PROPERTY(QString milestoneImage READ MilestoneImage NOTIFY eventChanged)
    Q_PROPERTY(int remainedValueText READ RemainedValue NOTIFY countsChanged)
    Q_PROPERTY(int receivedValueText READ ReceivedGiftCount NOTIFY countsChanged)
    Q_PROPERTY(bool finished READ Finished NOTIFY countsChanged)
    Q_PROPERTY(int tab READ Tab NOTIFY listChanged)
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY listChanged)
    Q_PROPERTY(bool noFriendsToAdd READ NoFriendsToAdd NOTIFY listChanged)
    Q_PROPERTY(bool listLoading READ ListLoading NOTIFY listChanged)
    Q_PROPERTY(double msBarFill READ MilestoneBarFill NOTIFY milestonesChanged)
    Q_PROPERTY(QVariantList milestones READ Milestones NOTIFY milestonesChanged)

public:
    static constexpr int MilestonePlaces = 4;

    UI_GiftEventMainPanel();

    void ShowWindow(const WindowArgs& args) override;
    // 1 for the board, 2 for the friends; anything else loads nothing.
    void ShowTab(int id);
    // A tap on a tab: the friends wait until the tutorial is over.
    Q_INVOKABLE void TabClicked(int id);
    Q_INVOKABLE void ClaimBtnClicked(int index);

    void GetLb();
    void GetFriends();
    void onGetGiftMilestone(const nimbo::GetGiftMilestoneRes& res);
    void onClaimGiftMilestone(const nimbo::ClaimGiftMilestoneRes& res);
    void onGetGiftLeaderboard(const nimbo::GetGiftLeaderboardRes& res);
    void OnGetFriendsForSendGift(const nimbo::GetFriendsRes& res);

    // Written by the friend rows once a gift has gone.
    void SetRemainedValue(int gifts);

    const Record<nimbo::GiftEventInfo>& ThisEvent() const { return thisEvent; }
    QString HintText() const { return thisEvent->Hint; }
    QString RemainedTitleText() const { return thisEvent->ItemCountText; }
    QString ReceivedText() const { return thisEvent->ReceivedGiftText; }
    QString HeaderImage() const;
    QString PanelImage() const;
    QString RemainedIcon() const;
    QString ReceivedIcon() const;
    QString MilestoneImage() const;
    int RemainedValue() const { return m_remainedValue; }
    int ReceivedGiftCount() const { return receivedGiftCount; }
    bool Finished() const { return finished; }
    int Tab() const { return m_tab; }
    QVariantList Rows() const;
    bool NoFriendsToAdd() const { return noFriendsToAdd; }
    bool ListLoading() const { return m_listLoading; }
    double MilestoneBarFill() const { return m_barFill; }
    QVariantList Milestones() const;
    const std::vector<QObject*>& RowObjects() const { return m_rows; }

signals:
    void eventChanged();
    void countsChanged();
    void listChanged();
    void milestonesChanged();

private:
    struct Place {
        bool present = false;
        int reward = 0;
        int target = 0;
        bool claimable = false;
        bool claimed = false;
    };

    // Destroys the rows of the last load; a reply to an earlier load is not shown.
    void ClearList();
    void GetGiftMilestone();
    void DrawMilestones();
    bool IsReached(int index) const;

    Record<nimbo::GiftEventInfo> thisEvent;
    bool finished = false;
    int receivedGiftCount = 0;
    bool showed = false;
    int m_remainedValue = 0;
    int m_tab = 0;
    int m_load = 0;
    bool m_listLoading = false;
    bool noFriendsToAdd = false;
    std::vector<QObject*> m_rows;
    Records<nimbo::GiftMilestone> thisMilestones;
    std::array<Place, MilestonePlaces> m_places;
    double m_barFill = 0;
    bool m_claiming = false;
};
