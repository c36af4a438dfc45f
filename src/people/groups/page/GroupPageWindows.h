#pragma once

#include "messages/hub/Groups.h"
#include "shell/windows/UI_WindowBase.h"

#include <QPointer>

class GameInGroupItem;
class GroupMemberItem;

// The page of one group: its name and picture, the group's chat in one tab and the rooms posted in it in the other,
// and on a private group the options button. The group chat panels live in `chatTab`, where the chat finds them.
class Window_GroupsSelected : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_PROPERTY(QString groupName READ GroupName NOTIFY changed)
    Q_PROPERTY(int iconId READ IconId NOTIFY changed)
    Q_PROPERTY(bool isGlobal READ IsGlobal NOTIFY changed)
    Q_PROPERTY(bool optionsShown READ OptionsShown NOTIFY changed)
    Q_PROPERTY(bool gamesTabShown READ GamesTabShown NOTIFY changed)
    // The chat tab's top inset, in units of the layout that the view scales from the public group's.
    Q_PROPERTY(int chatTopInset READ ChatTopInset NOTIFY changed)
    Q_PROPERTY(int publicChatTopInset READ PublicChatTopInset CONSTANT)
    Q_PROPERTY(ViewObject* chatPanel READ ChatPanel NOTIFY changed)
    Q_PROPERTY(QVariantList rooms READ Rooms NOTIFY roomsChanged)
    Q_PROPERTY(bool noRooms READ NoRooms NOTIFY roomsChanged)

public:
    static inline Window_GroupsSelected* instance = nullptr;

    Window_GroupsSelected();
    ~Window_GroupsSelected() override;

    void ShowWindow(const WindowArgs& args) override;
    void OnBackClicked() override;

    // What the page shows of the open group; the chat panel is the one of that channel.
    void SetGroup(const QString& name, int iconId, bool isGlobal, int channelId);
    void ShowTab(bool games);
    void SetRooms(const QList<GameInGroupItem*>& rooms, bool noRooms);
    // The entries that a closed room has taken away.
    void RemoveRoom(GameInGroupItem* room);
    const QList<GameInGroupItem*>& RoomItems() const { return m_rooms; }

    Q_INVOKABLE void ChatTabClicked();
    Q_INVOKABLE void GamesTabClicked();
    Q_INVOKABLE void OptionsClicked();

    SceneObject* const chatTab;

signals:
    void changed();
    void roomsChanged();

protected:
    void OnCreated() override;

private:
    QString GroupName() const { return m_name; }
    int IconId() const { return m_iconId; }
    bool IsGlobal() const { return m_isGlobal; }
    bool OptionsShown() const { return !m_isGlobal; }
    bool GamesTabShown() const { return m_gamesTab; }
    static int PublicChatTopInset() { return 235; }
    int ChatTopInset() const { return m_isGlobal ? PublicChatTopInset() : 237; }
    ViewObject* ChatPanel() const;
    QVariantList Rooms() const;
    bool NoRooms() const { return m_noRooms; }

    QString m_name;
    int m_iconId = 0;
    bool m_isGlobal = false;
    int m_channelId = 0;
    bool m_gamesTab = false;
    bool m_noRooms = false;
    QList<GameInGroupItem*> m_rooms;
};

// The options of a private group: the admin edits, adds and removes members and removes the group; any other member
// leaves it.
class Window_GroupsOptions : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_PROPERTY(bool isAdmin READ IsAdmin NOTIFY changed)

public:
    Window_GroupsOptions();

    void ShowWindow(const WindowArgs& args) override;
    Q_INVOKABLE void EditClicked();
    Q_INVOKABLE void AddClicked();
    Q_INVOKABLE void RemoveClicked();
    Q_INVOKABLE void LeaveClicked();

signals:
    void changed();

private:
    bool IsAdmin() const;
};

// Adding friends to the open group or removing its members: one list of rows to tick, and the button of the one or
// the other.
class Window_GroupsAddRemove : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_PROPERTY(QString addRemoveTitleText READ Title NOTIFY changed)
    Q_PROPERTY(bool adding READ Adding NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY changed)
    Q_PROPERTY(bool noEntries READ NoEntries NOTIFY changed)

public:
    static inline Window_GroupsAddRemove* instance = nullptr;

    Window_GroupsAddRemove();
    ~Window_GroupsAddRemove() override;

    void SetMode(const QString& title, bool adding);
    void ClearRows();
    void AddRow(GroupMemberItem* row);
    void SetNoEntries(bool shown);
    const QList<GroupMemberItem*>& RowItems() const { return m_rows; }

    Q_INVOKABLE void ActionClicked();
    void OnBackClicked() override;

signals:
    void changed();

private:
    QString Title() const { return m_title; }
    bool Adding() const { return m_adding; }
    QVariantList Rows() const;
    bool NoEntries() const { return m_noEntries; }

    QString m_title;
    bool m_adding = true;
    bool m_noEntries = false;
    QList<GroupMemberItem*> m_rows;
};
