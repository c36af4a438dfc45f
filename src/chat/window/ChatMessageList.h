#pragma once

#include "chat/window/ChatUiManager.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The rows of a chat window, oldest first: date separators, texts and stickers, and game invitations. A row holds the
// message as it came, which is shared and cheap, and works out what it shows only when asked; an invitation's row owns
// the invitation's state and join.
class ChatMessageList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to a chat window")

public:
    enum class RowKind { DateSeparator, Text, Invitation };
    Q_ENUM(RowKind)

    enum Role {
        KindRole = Qt::UserRole,
        MineRole,        // the player's own
        ShowsSenderRole, // a template that names the sender, and not in a friend's chat
        ContentRole,     // the text, or the date of a separator
        IsStickerRole,   // the text is a configured sticker's name between colons
        StickerPackRole, // its pack's folder
        StickerFileRole, // and its picture
        IsEmojiRole,     // from a pack of emoji, which are drawn smaller
        SenderIdRole,
        SenderNameRole,
        NameColorRole, // a group member's, or none
        AvatarIdRole,
        PhotoUrlRole,
        VipRole,
        LevelRole,
        HeadlineRole,    // in the player's language
        HasHeadlineRole, // a real achievement, not the grey placeholder
        TimeRole,        // "HH:mm" of the device's time
        BubbleColorRole, // none outside a game's chat, whose template has its own
        TextColorRole,
        InvitationRole,   // a ChatGameMessageItem
        HasLockImageRole, // the template's invitation has a lock, and so a join
        MessageIdRole,
    };

    explicit ChatMessageList(ChatUiManager* window);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Outside a game's chat, a row that starts a new local day comes after a date separator. A text's row is known
    // by the key, which stays with it while other rows come and go.
    quint64 AppendText(const Record<chat::TextMessageInfo>& info, bool mine);
    ChatGameMessageItem* AppendInvitation(const Record<chat::GameMessageInfo>& info, bool mine);
    // False once the row has gone.
    bool SetMessageId(quint64 key, int messageId);
    void Clear();
    // Changes between these two reach the view as one, which is how a long history shows in a frame.
    void BeginBatch();
    void EndBatch();
    // The invitation rows of rooms that fail the test.
    void RemoveInvitationsIf(const std::function<bool(int roomId)>& remove);
    bool RemoveFirstInvitation(int roomId);
    bool HasInvitation(int roomId) const;
    int CountOf(RowKind kind) const;

    // For a tap on a row's avatar, and a long press on its bubble.
    Q_INVOKABLE void AvatarClicked(int row);
    Q_INVOKABLE void LongClicked(int row);

private:
    struct Row {
        RowKind kind = RowKind::Text;
        Union<chat::MessageInfo> message;
        QDateTime localDate; // of a separator
        bool mine = false;
        int messageId = 0; // the server's, which the own echo learns from the send reply
        quint64 key = 0;   // stays with the row while others come and go
        ChatGameMessageItem* invitation = nullptr;
    };

    void Append(Row row);
    void AppendDateSeparatorIfNeeded(const DateTime& time);
    void RemoveRow(int index);
    int IndexOfKey(quint64 key) const;
    const nimbo::ShortUserInfo& Sender(const Row& row) const;

    ChatUiManager* const m_window;
    std::vector<Row> m_rows;
    quint64 m_nextKey = 1;
    // The start of the local day after the last separator's, and the separator's time it was worked out for.
    std::optional<QDateTime> m_nextDayStart;
    QDateTime m_nextDayFor;
    int m_batch = 0;
};
