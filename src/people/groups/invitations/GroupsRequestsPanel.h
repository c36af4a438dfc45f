#pragma once

#include "shell/windows/UI_WindowBase.h"

class GroupRequestItem;

// Window 30: the invitations into private groups that wait for the player's answer. The groups tab fills it on every
// opening and adds the invitations that arrive while it shows.
class GroupsRequestsPanel : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_PROPERTY(QVariantList requests READ Requests NOTIFY requestsChanged)
    Q_PROPERTY(bool noRequests MEMBER noRequests NOTIFY noRequestsChanged)

public:
    GroupsRequestsPanel();

    // The no-requests note. An answered row going does not change it; the refresh after the answer does.
    bool noRequests = false;

    void OnBackClicked() override;

    void Clear();
    // Without an icon, the row is of an invitation that a push has made.
    void AddRow(int groupId, const QString& name, std::optional<int> icon);
    int RowCount() const { return int(m_items.size()); }
    void SetNoRequests(bool shown);

signals:
    void requestsChanged();
    void noRequestsChanged();

private:
    void RemoveRow(GroupRequestItem* item);
    QVariantList Requests() const;

    QList<GroupRequestItem*> m_items;
};
