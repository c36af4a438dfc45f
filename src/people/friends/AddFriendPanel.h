#pragma once

#include "messages/hub/Friends.h"
#include "shell/windows/UI_WindowBase.h"

// The add-friend window: the player types another player's user name, the hub says whether a request may go, the
// player confirms, and the request goes out; the other player hears of it by a push message.
class AddFriendPanel : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_PROPERTY(QString input MEMBER m_input NOTIFY inputChanged)
    Q_PROPERTY(bool searchShown MEMBER m_searchShown NOTIFY stateChanged)
    Q_PROPERTY(bool searching MEMBER m_searching NOTIFY stateChanged)
    Q_PROPERTY(QString errorKey MEMBER m_errorKey NOTIFY stateChanged)
    Q_PROPERTY(QString friendName MEMBER m_friendName NOTIFY stateChanged)

public:
    AddFriendPanel();

    void ShowWindow(const WindowArgs& args) override;
    void OnBackClicked() override;

    // Asks whether the player with that user name may be asked. Blank text sends nothing.
    Q_INVOKABLE void Search(const QString& text);
    Q_INVOKABLE void ConfirmAddingFriend();

    int FriendId() const { return friendId; }

signals:
    void inputChanged();
    void stateChanged();

private:
    void OnCanAddFriendNew(const nimbo::CanAddFriendNewRes& res);
    void OnAddFriend(const nimbo::AddFriendRes& res);

    QString m_input;
    bool m_searchShown = true;
    bool m_searching = false; // the spinner shows and the search button waits
    QString m_errorKey;       // of the last refusal, or empty
    QString m_friendName;
    QString inputData;
    int friendId = 0;
};
