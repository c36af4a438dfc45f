#pragma once

#include "engine/Owner.h"
#include "messages/hub/Friends.h"
#include "ui/stage/ViewObject.h"

class FriendsList;

// The friends sub-tab of the people window: a row for each friend, ordered by the latest chat; the count of the
// requests that wait; add a friend, see the requests, share the invite code. The friends model fills it after every
// change. Above the rows, and outside them, it keeps a place for the news and support rows.
class FriendsUiManager : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the people window")
    Q_MOC_INCLUDE("people/friends/FriendsList.h")
    Q_PROPERTY(FriendsList* friends READ Friends CONSTANT)
    Q_PROPERTY(bool loading READ Loading NOTIFY listChanged)
    Q_PROPERTY(bool noFriend READ NoFriend NOTIFY listChanged)
    Q_PROPERTY(int requestsCount MEMBER _count NOTIFY requestsCountChanged)
    Q_PROPERTY(QString inviteCode READ InviteCode NOTIFY inviteChanged)
    Q_PROPERTY(int scrollToTop MEMBER m_scrollToTop NOTIFY scrollToTopChanged)

public:
    FriendsUiManager();

    // The rows are the friends model's, rebuilt already.
    // The first list is on its way, or has failed and so is no longer awaited.
    void RefreshLoading() { emit listChanged(); }
    void SetFriendsList(const Records<nimbo::Friend>& friends);
    // A count below 1 shows an empty counter.
    void SetRequestsCount(int count);
    void SetFriendsStatus(const QList<int>& ids, const ::List<nimbo::Status>& statuses);
    void OrderFriends();
    void SetScrollViewToTop();

    // Shares the invite code, or asks a guest to register first.
    static void InviteClicked();
    static void ShowMustRegisterDialog(Owner owner);

    Q_INVOKABLE void AddFriendClicked();
    Q_INVOKABLE void ShowRequestsClicked();
    Q_INVOKABLE void InviteFriendClicked() { InviteClicked(); }
    // A tap on a row or on its avatar opens the friend's chat.
    Q_INVOKABLE void FriendClicked(int row);

    FriendsList* Friends() const;

signals:
    void listChanged();
    void requestsCountChanged();
    void inviteChanged();
    void scrollToTopChanged();

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    bool Loading() const;
    bool NoFriend() const;
    static QString InviteCode();

    bool m_hasList = false;
    int m_friendCount = 0;
    int _count = 0;
    // Counts the times that the view has been asked to scroll to the top.
    int m_scrollToTop = 0;
};
