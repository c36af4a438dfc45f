#pragma once

#include "messages/hub/ZurEvent.h"
#include "shell/windows/UI_WindowBase.h"

#include <array>

class ZurCollectibleItem;

// The dig-map event's collectibles (68): a row for each avatar with the pieces found, and a bar over the three
// milestones of pieces found, each with its reward and its claim. It opens with [the event]. The event window hands
// it every record it receives, so the rows follow it also while it is hidden, set again in place when the record has
// as many avatars; the milestones are drawn at each showing. Opened at the event's end, its closing goes back to the
// games.
class Window_ZurCollectibles : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_MOC_INCLUDE("progression/events/digmap/ZurCollectibleItem.h")
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)
    Q_PROPERTY(double milestoneFill MEMBER m_milestoneFill NOTIFY milestonesChanged)
    Q_PROPERTY(QVariantList milestones READ Milestones NOTIFY milestonesChanged)
    Q_PROPERTY(int collected READ Collected NOTIFY milestonesChanged)

public:
    static constexpr int MilestoneCount = 3;

    Window_ZurCollectibles();

    void ShowWindow(const WindowArgs& args) override;
    void OnBackClicked() override;
    void SetItems(const Record<nimbo::ZurEventInfo>& zurEvent);
    Q_INVOKABLE void ClaimMilestone(int index);
    void OnClaimMilestone(const nimbo::ClaimAvatarMilestoneRes& res);

    const std::vector<ZurCollectibleItem*>& RowItems() const { return m_rows; }
    QVariantList Rows() const;
    QVariantList Milestones() const;
    int Collected() const { return thisEvent->CurrentCollectablesAmount; }

    // Set by the event window at the event's end, and never cleared.
    bool completed = false;

signals:
    void rowsChanged();
    void milestonesChanged();

private:
    struct ZurMilestoneItem {
        bool present = false;
        int required = 0;
        int coinReward = 0;
        int shovelReward = 0;
        bool claimBtn = false;
        bool claimedObj = false;
    };

    void DrawMilestones();

    std::vector<ZurCollectibleItem*> m_rows;
    Record<nimbo::ZurEventInfo> thisEvent;
    std::array<ZurMilestoneItem, MilestoneCount> ZurMilestoneItems;
    double m_milestoneFill = 0;
    int currentBtnId = 0;
    bool m_claiming = false;
};
