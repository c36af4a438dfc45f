/*
 * Keeps a chat window's messages as the rows of a Qt list model, and fills them through the
 * window's own methods. A history replaces all rows: CreateChatItemInUi clears them, and
 * RenderHistory adds the new ones a frame later in one model reset. A single message comes in
 * through NewChatReceived. Both paths meet in CreateTextChatItemInUi and CreateGameChatItemInUi,
 * which append the row, after a date separator where one is due. The separators' state and the
 * name colours live on the window, while the rows carry lasting keys so that a sent message can
 * get its id later.
 */
#include "chat/window/ChatMessageList.h"

#include "chat/Ports.h"
#include "chat/invitations/ChatGameMessageItem.h"
#include "chat/options/ChatOptionsPanel.h"
#include "chat/panel/ChatPanel.h"
#include "chat/widgets/ChatDateHolder.h"
#include "engine/DelayedCall.h"
#include "engine/Log.h"
#include "lobby/game/GameController.h"
#include "messages/hub/Players.h"
#include "messages/hub/Rooms.h"
#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "shell/banners/BannerNotificationManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

namespace {

constexpr Seconds PauseBeforeScroll = 0.2s;

QDateTime LocalTime(const DateTime& time)
{
    return time.ToQDateTime().toTimeZone(Clock::Instance->Zone());
}

// An invalid second time counts as the earliest, so the first valid time is later than it. An
// invalid first time is never later.
bool IsLater(const QDateTime& time, const QDateTime& than)
{
    return time.isValid() && (!than.isValid() || time > than);
}

// Returns 0 for a message that is no invitation. An invitation needs its room info here, which
// CreateGameChatItemInUi checks before it appends one.
int RoomOf(const Union<chat::MessageInfo>& message)
{
    const auto* invitation = message.As<chat::GameMessageInfo>();
    return invitation ? invitation->RoomInfo->RoomID : 0;
}

} // namespace

// The rows

ChatMessageList::ChatMessageList(ChatUiManager* window)
    : QAbstractListModel(window)
    , m_window(window)
{
}

// The list is flat, so a valid parent, which would be a row, has no children.
int ChatMessageList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QHash<int, QByteArray> ChatMessageList::roleNames() const
{
    return {
        {KindRole, "kind"},
        {MineRole, "mine"},
        {ShowsSenderRole, "showsSender"},
        {ContentRole, "content"},
        {IsStickerRole, "isSticker"},
        {StickerPackRole, "stickerPack"},
        {StickerFileRole, "stickerFile"},
        {IsEmojiRole, "isEmoji"},
        {SenderIdRole, "senderId"},
        {SenderNameRole, "senderName"},
        {NameColorRole, "nameColor"},
        {AvatarIdRole, "avatarId"},
        {PhotoUrlRole, "photoUrl"},
        {VipRole, "vip"},
        {LevelRole, "level"},
        {HeadlineRole, "headline"},
        {HasHeadlineRole, "hasHeadline"},
        {TimeRole, "time"},
        {BubbleColorRole, "bubbleColor"},
        {TextColorRole, "textColor"},
        {InvitationRole, "invitation"},
        {HasLockImageRole, "hasLockImage"},
        {MessageIdRole, "messageId"},
    };
}

const nimbo::ShortUserInfo& ChatMessageList::Sender(const Row& row) const
{
    return *row.message->User;
}

QVariant ChatMessageList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const Row& row = m_rows[std::size_t(index.row())];
    const auto* text = row.message.As<chat::TextMessageInfo>();
    // The lookup runs only for the four sticker roles that call it, and gives nothing for a row
    // without text.
    const auto sticker = [text] { return text ? ChatManager::GetStickerFileNameAndPack(text->Content) : std::nullopt; };
    const bool inGame = m_window->isInGame;

    switch (role) {
    case KindRole:
        return QVariant::fromValue(row.kind);
    case MineRole:
        return row.mine;
    case ShowsSenderRole:
        // In a friend's chat it is plain who wrote what.
        return !row.mine && row.kind != RowKind::DateSeparator && m_window->Kind() != ChatType::FRIEND;
    case ContentRole:
        if (row.kind == RowKind::DateSeparator)
            return ChatDateHolder::SetDate(row.localDate);
        return text ? text->Content : QString();
    case IsStickerRole:
        return sticker().has_value();
    case StickerPackRole: {
        const auto found = sticker();
        return found ? found->packName : QString();
    }
    case StickerFileRole: {
        const auto found = sticker();
        return found ? found->stickerFileName : QString();
    }
    case IsEmojiRole: {
        const auto found = sticker();
        // Goes by the start of the pack's name: "Emoji2" counts as emoji, "MyEmoji" does not.
        return found && found->packName.startsWith("Emoji");
    }
    case SenderIdRole:
        return Sender(row).ID;
    case SenderNameRole:
        return Sender(row).Nickname;
    case NameColorRole: {
        // This only reads the colour. It is assigned by GetNameColor when the row is appended, and
        // a user without one gives an empty value.
        if (m_window->Kind() != ChatType::GROUP || row.mine)
            return {};
        const QColor color = m_window->usersColor.value(Sender(row).ID);
        return color.isValid() ? QVariant(color) : QVariant();
    }
    case AvatarIdRole:
        return Sender(row).Avatar;
    case PhotoUrlRole:
        return Sender(row).ProfilePhotoUrl.trimmed().isEmpty() ? QString() : Sender(row).ProfilePhotoUrl;
    case VipRole:
        return Sender(row).IsVip;
    case LevelRole:
        return Sender(row).UserCurrentXpLevel;
    case HeadlineRole:
        return UI_Manager::LocalisedString(Sender(row).LocalisedHeadlineAchievementTitle);
    case HasHeadlineRole:
        return Sender(row).HeadlineAchievementID != 0;
    case TimeRole:
        return row.kind == RowKind::DateSeparator ? QString() : LocalTime(row.message->Time).toString("HH:mm");
    case BubbleColorRole:
        // The window's colours apply only in a game; elsewhere the view gets an empty value.
        return inGame ? QVariant(row.mine ? m_window->selfBubbleColor : m_window->otherBubbleColor) : QVariant();
    case TextColorRole:
        return inGame ? QVariant(row.mine ? m_window->selfTextColor : m_window->otherTextColor) : QVariant();
    case InvitationRole:
        return QVariant::fromValue(row.invitation);
    case HasLockImageRole:
        return m_window->Template() != ChatUiManager::ChatTemplate::Live;
    case MessageIdRole:
        return row.messageId;
    default:
        return {};
    }
}

void ChatMessageList::BeginBatch()
{
    // Batches can nest. Only the outermost one resets the model, and while the count is above zero
    // Append and RemoveRow change the rows without signals of their own, since the reset covers
    // them. Each call needs its EndBatch, or the view stays in an unfinished reset.
    if (m_batch++ == 0)
        beginResetModel();
}

void ChatMessageList::EndBatch()
{
    if (--m_batch == 0)
        endResetModel();
}

void ChatMessageList::Append(Row row)
{
    // Keys count upwards and are not reused, while a row's index shifts whenever an earlier row is
    // removed.
    row.key = m_nextKey++;
    if (m_batch > 0) {
        m_rows.push_back(std::move(row));
        return;
    }
    // Qt wants the new row's first and last index before the change: with five rows both are 5.
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
    m_rows.push_back(std::move(row));
    endInsertRows();
}

void ChatMessageList::RemoveRow(int index)
{
    // deleteLater leaves the item alive until control is back in the event loop, so a call still
    // running inside it, or a view still bound to it, does not meet a freed object.
    if (m_rows[std::size_t(index)].invitation)
        m_rows[std::size_t(index)].invitation->deleteLater();
    if (m_batch > 0) {
        m_rows.erase(m_rows.begin() + index);
        return;
    }
    beginRemoveRows({}, index, index);
    m_rows.erase(m_rows.begin() + index);
    endRemoveRows();
}

int ChatMessageList::IndexOfKey(quint64 key) const
{
    const auto found = std::ranges::find(m_rows, key, &Row::key);
    return found == m_rows.end() ? -1 : int(found - m_rows.begin());
}

void ChatMessageList::AppendDateSeparatorIfNeeded(const DateTime& time)
{
    ChatUiManager& window = *m_window;
    const QDateTime utc = time.ToQDateTime();
    // A message of an earlier day than the last separator's, or of the same day, makes none. Most messages of a
    // history share their day with the one before, so the start of the next local day is kept, and a message is
    // turned into local time only when it reaches it.
    if (window.firstDateHolderCreated) {
        // The stored boundary holds for one separator only, so it is worked out again when the
        // last separator's time differs from the one it was made for. In a zone of UTC+3:30 the
        // next local day starts at 20:30 UTC: a message of 20:29 UTC gets no separator, and one of
        // 20:30 does.
        const QDateTime& last = window.lastCreatedDateHolderDate;
        if (!m_nextDayStart || m_nextDayFor != last) {
            m_nextDayFor = last;
            m_nextDayStart = last.date().addDays(1).startOfDay(Clock::Instance->Zone());
        }
        if (utc < *m_nextDayStart)
            return;
    }
    const QDateTime local = utc.toTimeZone(Clock::Instance->Zone());
    window.firstDateHolderCreated = true;
    window.lastCreatedDateHolderDate = local;
    Append({.kind = RowKind::DateSeparator, .localDate = local});
}

quint64 ChatMessageList::AppendText(const Record<chat::TextMessageInfo>& info, bool mine)
{
    if (!m_window->isInGame)
        AppendDateSeparatorIfNeeded(info->Time);
    // The colour is assigned before the row appears, because data() only looks it up.
    if (m_window->Kind() == ChatType::GROUP && !mine)
        m_window->GetNameColor(info->User->ID);
    Append({.kind = RowKind::Text, .message = info, .mine = mine, .messageId = info->ID});
    // A separator, if one was due, went in before the text, so the last row is the message itself.
    return m_rows.back().key;
}

ChatGameMessageItem* ChatMessageList::AppendInvitation(const Record<chat::GameMessageInfo>& info, bool mine)
{
    if (!m_window->isInGame)
        AppendDateSeparatorIfNeeded(info->Time);
    if (m_window->Kind() == ChatType::GROUP && !mine)
        m_window->GetNameColor(info->User->ID);
    // The item has the list as its parent, but RemoveRow and Clear release it earlier, together
    // with its row. It is still blank when the row is announced; CreateGameChatItemInUi fills it
    // right after this returns.
    auto* item = new ChatGameMessageItem(this);
    Append({.kind = RowKind::Invitation, .message = info, .mine = mine, .invitation = item});
    return item;
}

// Returns false when the row has gone, for instance after Clear. Since keys are not reused, a late
// id cannot land on another message.
bool ChatMessageList::SetMessageId(quint64 key, int messageId)
{
    const int index = IndexOfKey(key);
    if (index < 0)
        return false;
    m_rows[std::size_t(index)].messageId = messageId;
    emit dataChanged(this->index(index), this->index(index), {MessageIdRole});
    return true;
}

void ChatMessageList::Clear()
{
    if (m_rows.empty())
        return;
    BeginBatch();
    for (const Row& row : m_rows) {
        if (row.invitation)
            row.invitation->deleteLater();
    }
    m_rows.clear();
    EndBatch();
}

void ChatMessageList::RemoveInvitationsIf(const std::function<bool(int roomId)>& remove)
{
    // Goes from the end because a removal moves the rows after it. Going forwards, removing row 2
    // would put row 3 in its place and the loop would step over it.
    for (int index = int(m_rows.size()) - 1; index >= 0; --index) {
        const Row& row = m_rows[std::size_t(index)];
        if (row.kind == RowKind::Invitation && remove(RoomOf(row.message)))
            RemoveRow(index);
    }
}

bool ChatMessageList::RemoveFirstInvitation(int roomId)
{
    for (int index = 0; index < int(m_rows.size()); ++index) {
        const Row& row = m_rows[std::size_t(index)];
        if (row.kind == RowKind::Invitation && RoomOf(row.message) == roomId) {
            // The row reference is no longer valid after this, so the loop ends here and does not
            // look for a second match.
            RemoveRow(index);
            return true;
        }
    }
    return false;
}

bool ChatMessageList::HasInvitation(int roomId) const
{
    return std::ranges::any_of(
        m_rows, [roomId](const Row& row) { return row.kind == RowKind::Invitation && RoomOf(row.message) == roomId; });
}

int ChatMessageList::CountOf(RowKind kind) const
{
    return int(std::ranges::count(m_rows, kind, &Row::kind));
}

void ChatMessageList::AvatarClicked(int index)
{
    // A date separator carries no message and so has no sender to look up.
    if (index < 0 || index >= int(m_rows.size()) || m_rows[std::size_t(index)].kind == RowKind::DateSeparator)
        return;
    const int friendId = Sender(m_rows[std::size_t(index)]).ID;
    if (m_window->isInGame) {
        // The bot's avatar does nothing in a game. For anyone else the game's web view is hidden
        // before the profile opens, and the in-game canvas after it.
        if (friendId == UI_Manager::BotId)
            return;
        shell::gameScreen->ShowOrHideWebview(false);
        UI_Manager::Instance->OpenWindow(WindowType::OthersProfile, {friendId, true});
        UI_Manager::Instance->ToggleShowHideInGameCanvas(false);
        return;
    }
    // A public chat's members are strangers, whose profiles the hub may keep closed.
    if (m_window->IsGlobal() && !NetworkManager::Configs->Configs->PublicGroupsInfo->ClickableProfile)
        return;
    UI_Manager::Instance->AvatarClicked(friendId);
}

void ChatMessageList::LongClicked(int index)
{
    if (index < 0 || index >= int(m_rows.size()))
        return;
    const Row& row = m_rows[std::size_t(index)];
    // The options are offered only for other people's text messages, so a date separator, an
    // invitation or the player's own message ignores a long press.
    if (row.mine || row.kind != RowKind::Text)
        return;
    ChatOptionsPanel* options = m_window->OptionsPanel();
    options->ShowWindow({});
    options->SetOptions(false, true, false);
    options->SetMessageIdForReport(row.messageId);
}

// What the window does with them

void ChatUiManager::CreateChatItemInUi(const List<Union<chat::MessageInfo>>& history)
{
    // A rendering that is still waiting gives way, so that two in one frame never show a message twice.
    m_rendering.Cancel();
    // The old rows go at once, though the new ones come only in the next frame. A message that
    // arrives in between is therefore added to an empty list, and RenderHistory has to reckon with
    // it.
    Messages()->Clear();
    const Owner owner = ChatManager::instance ? Owner(ChatManager::instance) : Owner(this);
    m_rendering = StartRoutine(owner, RenderHistory(history));
}

// The history is taken by value because the routine outlives the call that started it. A reference
// could dangle after the first co_await.
Routine ChatUiManager::RenderHistory(List<Union<chat::MessageInfo>> history)
{
    co_await NextFrame();

    // The manager, the channel and whether it is open are read after the wait, so they describe
    // the moment of rendering and not that of the request.
    auto* manager = ChatManager::instance;
    const int channelId = currentChatPanel->ChannelId;
    const bool open = manager && manager->IsThisChannelOpened(channelId);
    // Each rendering starts its separators afresh, the first for its first message.
    firstDateHolderCreated = false;
    lastCreatedDateHolderDate = {};

    ChatMessageList& list = *Messages();
    // One reset covers the whole history, instead of an insertion signal for every row.
    list.BeginBatch();
    for (const auto& message : history) {
        // Skips empty entries, and invitations whose room already has a row, such as one that
        // arrived during the wait.
        if (!message || IsMessageAlreadyCreated(message))
            continue;
        if (const auto text = message.AsRecord<chat::TextMessageInfo>()) {
            // A text is shown when its channel is open or the window belongs to a game.
            if (open || isInGame)
                CreateTextChatItemInUi(text, false);
        } else if (const auto invitation = message.AsRecord<chat::GameMessageInfo>()) {
            // An invitation needs an open channel outside a game, and must not have been removed
            // before. The test of open comes first and also ensures that the manager is not null.
            if (!isInGame && open && !manager->IsGameMessageRemoved(channelId, invitation->RoomInfo->RoomID))
                CreateGameChatItemInUi(invitation);
        } else {
            Log::Warning("[ChatUiManager] A history holds a message of no known kind");
        }
    }
    // An invitation that was added during the wait but is not in this history goes out again.
    if (open) {
        list.RemoveInvitationsIf([&history](int roomId) { return !ChatGameMessageExistsInHistory(roomId, history); });
    }
    list.EndBatch();
    SetLoading(false);
    // Comes after EndBatch, when the view has the new rows to scroll to.
    emit scrollToEnd();
}

void ChatUiManager::CreateTextChatItemInUi(const Record<chat::TextMessageInfo>& info, bool isCreatedFromClient)
{
    auto* manager = ChatManager::instance;
    // A muted chat beside a game drops text messages here, both from a history and as they arrive.
    if (!info || !manager || (isInGame && isMute))
        return;
    const bool mine = info->User->ID == manager->UserInfo->ID;
    const quint64 key = Messages()->AppendText(info, mine);
    const QDateTime time = info->Time.ToQDateTime();
    // Keeps the newest time among other people's messages. The player's own messages do not move
    // it, nor do older ones from a history.
    if (!mine && IsLater(time, lastCreatedChatItemTime))
        lastCreatedChatItemTime = time;
    // The id of a message sent from here comes later, so the manager gets a function that stores
    // it. It holds the row's key and a QPointer to the list, and returns false when either the
    // list or the row has gone.
    if (isCreatedFromClient) {
        manager->myLastTextMessageitem
            = [list = QPointer(m_list), key](int messageId) { return list && list->SetMessageId(key, messageId); };
    }
    SetLoading(false);
}

// An invitation is playable when it names a room whose game and room type are both known here.
// CreateGameChatItemInUi and NewChatReceived both ask this before they use the room info.
bool ChatUiManager::IsPlayableInvitation(const Record<chat::GameMessageInfo>& info)
{
    if (!info->RoomInfo) {
        Log::Warning("[ChatUiManager] An invitation names no room");
        return false;
    }
    const auto& room = *info->RoomInfo;
    if (!GameController::GetGameDataByGameId(room.GameID)
        || !GameController::GetRoomTypeById(room.GameID, room.RoomTypeID)) {
        Log::Warning(
            QString("[ChatUiManager] An invitation names no known game, room or room type: %1").arg(room.RoomID));
        return false;
    }
    return true;
}

void ChatUiManager::CreateGameChatItemInUi(const Record<chat::GameMessageInfo>& info)
{
    auto* manager = ChatManager::instance;
    if (!info || !manager)
        return;
    if (!IsPlayableInvitation(info))
        return;
    const auto& room = *info->RoomInfo;
    // There is one row for each room, so an invitation that comes a second time is logged and
    // ignored.
    if (GameMessageExists(room.RoomID)) {
        Log::Info("[ChatUiManager] GameMessageExists! roomId: " + QString::number(room.RoomID));
        return;
    }
    Log::Info("[ChatUiManager] CreateGameChatItemInUi roomId: " + QString::number(room.RoomID));

    const bool mine = info->User->ID == manager->UserInfo->ID;
    ChatGameMessageItem* item = Messages()->AppendInvitation(info, mine);
    item->SetMessage(info, mine, currentChatPanel->ChannelId, isInGame, mine ? selfBubbleColor : otherBubbleColor,
                     mine ? selfTextColor : otherTextColor, m_chatType, m_isGlobal, currentChatPanel);
    // Only someone else's invitation is handed over for timed removal and counts towards the
    // newest time. The callback holds the item by a QPointer, since its row may be removed before
    // the countdown starts.
    if (!mine) {
        manager->RemoveGameMessageAfterSomeTime(
            currentChatPanel->ChannelId, room.RoomID,
            [item = QPointer(item)] {
                if (item)
                    item->StartCountdown();
            },
            room.GameID);
        const QDateTime time = info->Time.ToQDateTime();
        if (IsLater(time, lastCreatedChatItemTime))
            lastCreatedChatItemTime = time;
    }
    SetLoading(false);
}

void ChatUiManager::NewChatReceived(const chat::NewMessageRes& args)
{
    auto* manager = ChatManager::instance;
    if (!args.Info || !manager)
        return;
    const bool open = manager->IsThisChannelOpened(currentChatPanel->ChannelId);
    if (const auto text = args.Info.AsRecord<chat::TextMessageInfo>()) {
        // The bubble needs an open channel or a game, while the sound below depends only on the
        // window being active.
        if (open || isInGame) {
            CreateTextChatItemInUi(text, false);
            emit scrollToEnd();
        }
        if (IsActiveInHierarchy())
            SoundManager::PlayReceivedMessageSfx();
    } else if (const auto invitation = args.Info.AsRecord<chat::GameMessageInfo>()) {
        // One that cannot be played is skipped whole: no bubble, no banner.
        if (isInGame || !IsPlayableInvitation(invitation))
            return;
        if (open) {
            CreateGameChatItemInUi(invitation);
            emit scrollToEnd();
        }
        // Called in either case, as CreateMessageNotif itself returns when the channel is open. An
        // open chat thus gets the bubble and a closed one the banner.
        CreateMessageNotif(invitation);
        if (IsActiveInHierarchy())
            SoundManager::PlayGroupMessageSfx();
    }
}

void ChatUiManager::CreateMessageNotif(const Record<chat::GameMessageInfo>& info)
{
    auto* manager = ChatManager::instance;
    if (!info || info->Zone != chat::Zones::Zone1 || !manager
        || manager->IsThisChannelOpened(currentChatPanel->ChannelId))
        return;
    // Without room info the lookup is made for game id -1, and no banner appears unless a game is
    // found.
    const auto game = GameController::GetGameDataByGameId(info->RoomInfo ? info->RoomInfo->GameID : -1);
    if (!game)
        return;
    // The banner's text and its click handler run later, so they capture a copy of the sender
    // instead of a reference into the message.
    const nimbo::ShortUserInfo sender = *info->User;
    const LocalText content([sender, game] {
        return Texts::Get("Your_Friend") + ' ' + sender.Nickname + "  " + Texts::Get("Invited_to_game") + ' '
               + UI_Manager::LocalisedString(game->LocalisedName) + " .";
    });
    BannerNotificationManager::instance->NewNotification(
        this, {.place = BannerNotifPlace::FriendChat,
               .code = currentChatPanel->ChannelId,
               .title = LocalText::Key("Game_Invitaion"),
               .content = content,
               .onBannerClicked = [sender] {
                   BackManager::instance->BackToHome();
                   const int friendshipId = chatports::friends->GetFriendshipIdByFriendId(sender.ID);
                   // The friendship is looked up at the click and not when the banner is made,
                   // since it may have ended meanwhile. In that case -1 leads to a toast and no
                   // chat is started.
                   if (friendshipId == -1) {
                       SnackbarManager::instance->NewSnackbar(Texts::Get("Chat_Error"));
                       return;
                   }
                   ChatManager::instance->StartChatFromFriends(friendshipId, sender.ID, sender.Nickname, sender.Avatar,
                                                               sender.Nickname,
                                                               chatports::friends->GetFriendUserInfo(sender.ID));
               }});
}

// Having no list yet, or no row for the room, is not an error and is only logged.
void ChatUiManager::RemoveGameMessage(int roomId)
{
    if (!m_list || !m_list->RemoveFirstInvitation(roomId))
        Log::Info("No GameMessage found with roomId " + QString::number(roomId));
}

bool ChatUiManager::GameMessageExists(int roomID) const
{
    return m_list && m_list->HasInvitation(roomID);
}

bool ChatUiManager::IsMessageAlreadyCreated(const Union<chat::MessageInfo>& messageInfo) const
{
    const auto* invitation = messageInfo.As<chat::GameMessageInfo>();
    return invitation && GameMessageExists(invitation->RoomInfo->RoomID);
}

bool ChatUiManager::ChatGameMessageExistsInHistory(int roomId, const List<Union<chat::MessageInfo>>& history)
{
    return std::ranges::any_of(history, [roomId](const auto& message) {
        const auto* invitation = message.template As<chat::GameMessageInfo>();
        return invitation && invitation->RoomInfo->RoomID == roomId;
    });
}

// Gives a user one lasting colour, taken from the palette in turn: with three colours the users
// get 0, 1, 2 and then 0 again. An empty palette gives an invalid colour that is not stored, so a
// later call can still assign a real one.
QColor ChatUiManager::GetNameColor(int userId)
{
    const auto found = usersColor.constFind(userId);
    if (found != usersColor.constEnd())
        return *found;
    const QList<QColor> palette
        = ChatManager::instance ? ChatManager::instance->groupMembersNameColor : QList<QColor>();
    if (palette.isEmpty())
        return {};
    const QColor color = palette[lastColorIndex % palette.size()];
    usersColor.insert(userId, color);
    ++lastColorIndex;
    return color;
}

void ChatUiManager::DestroyAllChatItems()
{
    if (m_list)
        m_list->Clear();
}

void ChatUiManager::ReSetNormalizedPosition()
{
    // Asks for the scroll 0.2 seconds later instead of at once, and names this window as the
    // call's owner.
    CallAfter(this, PauseBeforeScroll, [this] { emit scrollToEnd(); });
}
