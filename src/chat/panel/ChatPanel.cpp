/*
 * Takes one chat channel from its join request to its live messages, and keeps the window, the
 * manager's last-seen times and the red dots in step with it. Initialize has to come first, as it
 * stores the fields that the request is built from and subscribes to the connection. A join reply,
 * single or bulk, marks the channel available, and a lost connection takes that back until the
 * next one. Showing the window asks for the history, which replaces the held messages; pushes are
 * added to them while the channel is open.
 */
#include "chat/panel/ChatPanel.h"

#include "chat/Ports.h"
#include "chat/connection/ChatConnection.h"
#include "chat/invitations/ChatGameModeSelectionPanel.h"
#include "chat/window/ChatUiManager.h"
#include "lobby/tutorial/TutorialManager.h"
#include "messages/hub/Groups.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Rooms.h"
#include "shell/banners/BannerNotificationManager.h"
#include "shell/requests/Request.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"

namespace {

// A friend's chat is a page of its own; the others are shown inside another view.
Layer WindowLayer(ChatType chatType)
{
    return chatType == ChatType::FRIEND ? Layer::Pages : Layer::Embedded;
}

QDateTime Minimum()
{
    return DateTime{}.ToQDateTime();
}

// A time that was never set is an invalid QDateTime. Turned into the minimum, it compares as older
// than a real message's time.
QDateTime OrMinimum(const QDateTime& time)
{
    return time.isValid() ? time : Minimum();
}

// The message is dereferenced here, so callers test it for null first, as NewestFromOthers does.
bool IsActiveUser(const Union<chat::MessageInfo>& message)
{
    return message->User->ID == NetworkManager::ActiveUser->ID;
}

// The newest message that somebody else sent, or none.
Union<chat::MessageInfo> NewestFromOthers(const List<Union<chat::MessageInfo>>& messages)
{
    // The list runs from oldest to newest, so the search goes backwards: with A and B from a
    // friend and then one of the player's own, it returns B. The step comes first in the body
    // because end() itself cannot be read.
    for (auto message = messages.end(); message != messages.begin();) {
        --message;
        if (*message && !IsActiveUser(*message))
            return *message;
    }
    return nullptr;
}

ChatManager& Manager()
{
    return *ChatManager::instance;
}

} // namespace

// The window is made before the chatType member is set, since it is declared first in the class.
// WindowLayer still gets the right value, because the name means the parameter here.
ChatPanel::ChatPanel(ChatType chatType)
    : chatUiManager(Create<ChatUiManager>(this, WindowLayer(chatType)))
    , chatType(chatType)
{
}

Record<chat::JoinToChannelReq>
ChatPanel::Initialize(int channelId, int friendOrGroupId, const Record<nimbo::InGameChatColors>& inGameChatColors,
                      const QString& chatTitle, int chatAvatar, int channelMembersCount, bool isInGame, bool isGlobal,
                      ChatType chatType, bool enableBack, const QString& friendOrGroupName,
                      const Record<nimbo::ShortUserInfo>& friendUserInfo, bool forceContinueFromPrivateToGameplay)
{
    ForceContinueFromPrivateToGameplay = forceContinueFromPrivateToGameplay;
    this->friendUserInfo = friendUserInfo;
    ChannelId = channelId;
    BackWorks = enableBack;
    this->isGlobal = isGlobal;
    this->chatType = chatType;
    this->friendOrGroupId = friendOrGroupId;
    this->friendOrGroupName = friendOrGroupName;
    // SetCallbacks reads chatType, and the request further down reads the other fields, so both
    // follow the assignments. isLiveChatPanel is not among the arguments: it must already be set
    // here for a live chat to join again by itself.
    SetCallbacks();

    const bool isVip = friendUserInfo && friendUserInfo->IsVip;
    chatUiManager->SetChatUi(friendOrGroupId, inGameChatColors, chatTitle, chatAvatar, channelMembersCount, isInGame,
                             isGlobal, chatType, isVip, friendUserInfo);
    JoinToChannelReq = Initialize();
    return JoinToChannelReq;
}

Record<chat::JoinToChannelReq> ChatPanel::Initialize() const
{
    const nimbo::LongerUserInfo& player = *NetworkManager::ActiveUser;
    nimbo::ShortUserInfo card;
    card.Avatar = player.Avatar;
    card.ID = player.ID;
    card.Nickname = player.Nickname;
    // Only a group is sent as Group, so a gameplay chat goes out as Friend, with its own zone from
    // GetZone.
    return chat::JoinToChannelReq{
        .ID = ChannelId,
        .Zone = GetZone(),
        .UserInfo = std::move(card),
        .IsPublic = isGlobal,
        .GroupOrFriend = chatType == ChatType::GROUP ? chat::GroupOrFriend::Group : chat::GroupOrFriend::Friend,
        .GroupOrFriendID = friendOrGroupId,
    };
}

// May run again when the panel is initialized anew: the exchange gives false the first time and
// true from then on, so a repeat unsubscribes first and no handler is called twice for one event.
void ChatPanel::SetCallbacks()
{
    ChatConnection* connection = ChatConnection::Instance;
    if (!connection)
        return;
    // A panel that has never listened has nothing to take back, and a search of the listeners of a thousand friends'
    // and groups' panels for it took most of its making.
    if (std::exchange(m_listened, true)) {
        connection->OnChatDisconnected.Unsubscribe(this);
        connection->OnChatConnectionResumed.Unsubscribe(this);
    }
    connection->OnChatDisconnected.Subscribe(this, &ChatPanel::Instance_OnChatDisconnected);
    // The manager joins its own table's panels again in one request, and these two are not in it.
    if (chatType == ChatType::GAMEPLAY || isLiveChatPanel)
        connection->OnChatConnectionResumed.Subscribe(this, &ChatPanel::Instance_OnChatConnectionResumed);
}

void ChatPanel::JoinToChannel(const Record<chat::JoinToChannelReq>& req)
{
    // A request sent before the chat server has signed in would be lost, and nothing would ask again. One waiting
    // join is enough: it goes with the latest request.
    const bool waiting = JoinQueued();
    // JoinQueued is read before this assignment, which itself makes it true. Read afterwards, it
    // would stop even the first request from being sent.
    m_queuedJoin = req;
    if (waiting)
        return;
    // The action can outlast the panel, so it holds a QPointer and checks it before use.
    Manager().DoSomethingAfterConnected([panel = QPointer(this)] {
        if (!panel || panel->IsDestroyed())
            return;
        // Taking the request out empties the slot, so the next JoinToChannel queues an action of
        // its own. Of two requests made while waiting, only the second is sent.
        const auto join = std::exchange(panel->m_queuedJoin, {});
        ChatConnection::Instance->SendJoinToChannel(join, {panel.data(), &ChatPanel::OnJoinToChannel});
    });
}

void ChatPanel::Instance_OnChatDisconnected()
{
    SetIsChatAvailable(false);
}

void ChatPanel::Instance_OnChatConnectionResumed()
{
    // The request is built anew, so it carries the player's present nickname and avatar and the
    // panel's present zone.
    JoinToChannel(Initialize());
}

bool ChatPanel::IsOpened() const
{
    return Manager().IsThisChannelOpened(ChannelId);
}

void ChatPanel::SetIsChatAvailable(bool available)
{
    m_chatAvailable = available;
    // The state is stored for every panel, but the notice changes at once only in a gameplay chat
    // or the opened one. Another chat's window catches up in OnShown.
    if (chatType == ChatType::GAMEPLAY || IsOpened())
        chatUiManager->ShowOrHideChatIsNotAvailable(!available);
}

// Join replies

void ChatPanel::OnJoinToChannel(const Record<chat::JoinToChannelRes>& args)
{
    if (!args) {
        ChatManager::LogChatInfo("A join reply without content");
        return;
    }
    ChatManager::LogChatInfo(QString("_______________ OnJoinToChannel %1").arg(isLiveChatPanel ? "True" : "False"));
    // The live chat's bar is filled by a history request of its own, whose reply goes to
    // OnGetChatHistoryForLiveChat and leaves `messages` alone.
    if (isLiveChatPanel) {
        ChatManager::LogChatInfo(QString("_______________ isLiveChatPanel %1").arg(args->History.size()));
        ChatConnection::Instance->SendGetChatHistory(ChannelId, {this, &ChatPanel::OnGetChatHistoryForLiveChat});
    }
    if (args->ChannelID != ChannelId)
        return;

    // A missing history becomes an empty list, because a null list means that nothing has arrived
    // yet: RemoveGameMessage gives up on null, and pushes are not added to it.
    messages = args->History.IsNull() ? List<Union<chat::MessageInfo>>::Empty() : args->History;
    SetIsChatAvailable(true);

    const bool opened = IsOpened();
    // For an opened public chat, the first reply only sets the flag, and later ones, such as those
    // after a reconnection, create the items.
    if (opened || chatType == ChatType::GAMEPLAY) {
        // A public chat shows its first items from the history that opening it asks for.
        if (!isGlobal || isFirstBubblesCreationinPublicGroup)
            chatUiManager->CreateChatItemInUi(messages);
        else
            isFirstBubblesCreationinPublicGroup = true;
    }

    if (messages.empty()) {
        Manager().ShowOrHideRedDot(ChannelId, chatType, false);
        return;
    }

    const auto newest = NewestFromOthers(messages);
    // When all the messages are the player's own, the time is the minimum. The received time is
    // then not later than the seen one, and no red dot appears.
    const QDateTime time = newest ? newest->Time.ToQDateTime() : Minimum();
    if (time > OrMinimum(chatUiManager->lastCreatedChatItemTime))
        chatUiManager->lastCreatedChatItemTime = time;
    Manager().AddNewMessageToChannelsLastMessageList(args->ChannelID, time);
    // A closed chat lets the two stored times decide about the dot. An opened one counts as read,
    // so its seen time is raised before the dot is put out.
    if (!opened) {
        Manager().ShowOrHideRedDot(ChannelId, chatType);
        return;
    }
    Manager().SetLastSeenMessageToChannelsLastMessageList(ChannelId, time);
    Manager().ShowOrHideRedDot(ChannelId, chatType, false);
}

// A bulk reply brings only the newest message and its time, so `messages` stays as it was until a
// history loads.
void ChatPanel::OnBulkJoinToChannel(const QDateTime& lastMessageTime, const Union<chat::MessageInfo>& lastMessage)
{
    LastMessage = lastMessage;
    SetIsChatAvailable(true);

    // An invalid or minimum time means a channel without messages: the last-seen table is left
    // alone and the dot is put out.
    if (lastMessageTime.isValid() && lastMessageTime > Minimum()) {
        if (lastMessageTime > OrMinimum(chatUiManager->lastCreatedChatItemTime))
            chatUiManager->lastCreatedChatItemTime = lastMessageTime;
        Manager().AddNewMessageToChannelsLastMessageList(ChannelId, lastMessageTime);
        if (!IsOpened()) {
            Manager().ShowOrHideRedDot(ChannelId, chatType);
            return;
        }
        ChatManager::LogChatInfo(
            QString("ChatManager.instance.OpenedChatPanelChannelId == args.ChannelID: %1").arg(ChannelId));
        Manager().SetLastSeenMessageToChannelsLastMessageList(ChannelId, lastMessageTime);
    }
    Manager().ShowOrHideRedDot(ChannelId, chatType, false);
}

// Pushes and histories

void ChatPanel::OnNewMessageReceived(const chat::NewMessageRes& args)
{
    if (!args.Info)
        return;

    LastMessage = args.Info;
    const bool opened = IsOpened();
    // A closed chat does not keep the push in its list, as opening it loads the history again.
    // Before the first join reply or history the list is null and nothing is added either.
    if (opened && !messages.IsNull())
        messages.Edit().push_back(args.Info);

    const QDateTime time = args.Info->Time.ToQDateTime();
    Manager().AddNewMessageToChannelsLastMessageList(args.ChannelID, time);
    chatUiManager->NewChatReceived(args);
    chatUiManager->lastCreatedChatItemTime = time;
    if (opened)
        Manager().SetLastSeenMessageToChannelsLastMessageList(args.ChannelID, time);
    // This overload takes the answer directly and compares no times: a push to a closed chat
    // lights the dot, and one to an opened chat puts it out.
    Manager().ShowOrHideRedDot(ChannelId, chatType, !opened);
}

void ChatPanel::SendGetChatHistory()
{
    ChatManager::LogChatInfo(QString("_____________ SendGetChatHistory %1").arg(ChannelId));
    // The routine is started on the window and not on the panel, which stays active after its
    // window closes.
    StartRoutine(chatUiManager, SendGetChatHistoryIE());
}

Routine ChatPanel::SendGetChatHistoryIE()
{
    const auto signedOut = [] { return !ChatConnection::Instance || !ChatConnection::Instance->IsChatConnected(); };
    co_await WaitWhile(signedOut);
    // A history that never comes must not leave the loading dots on.
    ChatConnection::Instance->SendGetChatHistory(ChannelId, {this, &ChatPanel::OnGetChatHistory},
                                                 {this, [this] { chatUiManager->SetLoading(false); }});
}

void ChatPanel::OnGetChatHistory(const Record<chat::GetChannelHistoryRes>& res)
{
    ChatManager::LogChatInfo("_____________________________ OnGetChatHistory");
    // Both cases stop the loading dots, but they differ for the list: no reply at all keeps the
    // messages held so far, while a reply without a history empties them.
    if (!res || res->History.IsNull()) {
        chatUiManager->SetLoading(false);
        if (res)
            messages = List<Union<chat::MessageInfo>>::Empty();
        return;
    }
    messages = res->History;
    CreateChatItems(res->History);
}

void ChatPanel::CreateChatItems(const List<Union<chat::MessageInfo>>& history)
{
    chatUiManager->CreateChatItemInUi(history);
}

void ChatPanel::OnGetChatHistoryForLiveChat(const Record<chat::GetChannelHistoryRes>& res)
{
    if (!res)
        return;
    ChatManager::LogChatInfo(
        QString("_____________________________ OnGetChatHistoryForLiveChat %1").arg(res->History.size()));

    // Stickers and invitations have no place in the bar.
    Records<chat::TextMessageInfo> texts;
    // A text that contains a colon is passed over as well, so the bar shows the newest of the
    // remaining ones.
    for (const auto& message : res->History) {
        const auto text = message.AsRecord<chat::TextMessageInfo>();
        if (text && !text->Content.isNull() && !text->Content.contains(':'))
            texts.Edit().push_back(text);
    }
    // The bar gets the last two texts, older first, so that the newest is set last. Of five texts
    // these are indexes 3 and 4; a single text is set once, and with none the bar is left as it
    // is.
    if (texts.size() >= 2)
        chatports::liveChatBar->SetChatMessage(texts.At(std::ssize(texts) - 2));
    if (!texts.empty())
        chatports::liveChatBar->SetChatMessage(texts.At(std::ssize(texts) - 1));
}

// On screen

bool ChatPanel::StartsFriendlyMatchTutorial() const
{
    // In a public group the player's level decides, and the required level itself is enough: with
    // 5 required, level 5 passes and level 4 does not.
    if (isGlobal) {
        const int level = NetworkManager::ActiveUser->CurrentXpLevel->Level;
        return level >= NetworkManager::Configs->Configs->PublicGroupsInfo->MinimumLevelRequired;
    }
    // As the window's own view reads it.
    return chatUiManager->property("suggestGameUsable").toBool();
}

void ChatPanel::OnShown()
{
    // Channel 0 stands for no chat in OpenedChatPanelChannelId, so a panel without a channel must
    // not register as the opened one.
    const bool friendOrGroup = chatType != ChatType::GAMEPLAY && ChannelId != 0;
    if (friendOrGroup) {
        Manager().OpenedChatPanelChannelId = ChannelId;
        // The seen time is only ever raised, so an older item time here does not make messages
        // unread again.
        Manager().SetLastSeenMessageToChannelsLastMessageList(ChannelId, chatUiManager->lastCreatedChatItemTime);
        Manager().ShowOrHideRedDot(ChannelId, chatType, false);
        BannerNotificationManager::instance->DismissBannerNotif(BannerNotifPlace::FriendChat, ChannelId);
    }
    // The last visit's answer says nothing of this one: until the hub answers again, nothing may be written.
    if (isGlobal)
        CanSendTextMessageInPublicReceived = false;
    // A public group opens with the notice on even when it is joined, and OnEnteredPublicGroup
    // refreshes it once the hub has answered.
    chatUiManager->ShowOrHideChatIsNotAvailable(isGlobal || !IsChatAvailable());
    if (friendOrGroup && TutorialManager::instance && StartsFriendlyMatchTutorial())
        TutorialManager::instance->StartFriendlyMatchPhase();
    SendEnteredOrExitedChannel(true);
    SendGetChatHistory();
}

void ChatPanel::OnHidden()
{
    // Another chat may have been opened meanwhile, and it stays the one on screen.
    if (chatType != ChatType::GAMEPLAY && Manager().OpenedChatPanelChannelId == ChannelId)
        Manager().OpenedChatPanelChannelId = 0;
    // Nothing is kept for the next visit: OnShown asks for the history, and the items are created
    // again from it.
    chatUiManager->DestroyAllChatItems();
    SendEnteredOrExitedChannel(false);
    if (chatType == ChatType::GROUP)
        chatports::groups->UpdateOnlineCounts();
}

void ChatPanel::OnDestroyed()
{
    // The manager may already be gone when the panel is destroyed, so the pointer is tested here
    // instead of going through Manager(), which dereferences it.
    ChatManager* manager = ChatManager::instance;
    if (manager && chatType != ChatType::GAMEPLAY && manager->OpenedChatPanelChannelId == ChannelId)
        manager->OpenedChatPanelChannelId = 0;
}

// Public groups

void ChatPanel::SendEnteredOrExitedChannel(bool opened)
{
    if (!isGlobal)
        return;
    // When the configuration does not count players without VIP, neither their entering nor their
    // leaving is sent, which keeps the two in balance.
    if (!NetworkManager::Configs->Configs->PublicGroupsInfo->CountNoneVIP && !ResourceManager::instance->IsVip())
        return;

    if (opened) {
        Request(this, NetworkManager::SendEnteredPublicGroup, friendOrGroupId)
            .Then([this](const nimbo::EnteredPublicGroupRes& res) { OnEnteredPublicGroup(res); });
    } else {
        NetworkManager::SendExitedPublicGroup(friendOrGroupId);
    }
}

void ChatPanel::OnEnteredPublicGroup(const Record<nimbo::EnteredPublicGroupRes>& res)
{
    // Without a reply CanSendTextMessageInPublicReceived stays false, as OnShown left it.
    if (!res)
        return;
    CanSendTextMessageInPublicReceived = true;
    PublicGroupError = res->ErrorMessage;
    CanSendTextMessageInPublic = res->ChatIsEnabled;
    PublicGroupChatNeedsVip = res->VipButton;
    ShowPublicGroupWatchAdBox = res->AdWatchButton;
    // The notice is refreshed last, when all the fields of the answer are in place.
    chatUiManager->RefreshChatIsNotAvailable();
}

// Messages

void ChatPanel::RemoveGameMessage(int roomId)
{
    if (messages.IsNull())
        return;
    auto& list = messages.Edit();
    const auto invitation = std::ranges::find_if(list, [roomId](const Union<chat::MessageInfo>& message) {
        const auto* game = message.As<chat::GameMessageInfo>();
        return game && game->RoomInfo && game->RoomInfo->RoomID == roomId;
    });
    // If this chat does not hold the invitation, its times, dot and banner stay untouched.
    if (invitation == list.end())
        return;

    list.erase(invitation);
    // The withdrawn invitation may have been the newest message. With a text of 10:00 left after
    // one of 10:05 goes, the received time falls back to 10:00, and a chat seen at 10:00 loses its
    // dot.
    SetLastCreatedMessageTime();
    if (chatType == ChatType::GROUP)
        BannerNotificationManager::instance->DismissBannerNotif(BannerNotifPlace::GroupChat, ChannelId);
    else if (chatType == ChatType::FRIEND)
        BannerNotificationManager::instance->DismissBannerNotif(BannerNotifPlace::FriendChat, ChannelId);
}

void ChatPanel::SetLastCreatedMessageTime()
{
    if (const auto newest = NewestFromOthers(messages))
        chatUiManager->lastCreatedChatItemTime = newest->Time.ToQDateTime();
    Manager().AddNewMessageToChannelsLastMessageList(ChannelId, chatUiManager->lastCreatedChatItemTime);
    Manager().ShowOrHideRedDot(ChannelId, chatType);
}

void ChatPanel::AddMessage(const Union<chat::MessageInfo>& info)
{
    messages.Edit().push_back(info);
}

// Texts are compared by message id and invitations by room, so a second invitation to a room
// already in the list counts as created.
bool ChatPanel::IsMessageAlreadyCreated(const Union<chat::MessageInfo>& info) const
{
    if (const auto* text = info.As<chat::TextMessageInfo>()) {
        return std::ranges::any_of(messages, [text](const Union<chat::MessageInfo>& message) {
            const auto* held = message.As<chat::TextMessageInfo>();
            return held && held->ID == text->ID;
        });
    }
    if (const auto* game = info.As<chat::GameMessageInfo>(); game && game->RoomInfo) {
        return std::ranges::any_of(messages, [game](const Union<chat::MessageInfo>& message) {
            const auto* held = message.As<chat::GameMessageInfo>();
            return held && held->RoomInfo && held->RoomInfo->RoomID == game->RoomInfo->RoomID;
        });
    }
    // Other kinds of message, and an invitation without room info, are reported as not yet
    // created.
    return false;
}

chat::Zones ChatPanel::GetZone() const
{
    switch (chatType) {
    case ChatType::FRIEND:
        return chat::Zones::Zone1;
    case ChatType::GROUP:
        return chat::Zones::Zone2;
    case ChatType::GAMEPLAY:
        break;
    }
    // Only gameplay chats get here. One that continues a friend's chat stays in the friend's zone,
    // Zone1; the rest use Zone3.
    return ForceContinueFromPrivateToGameplay ? chat::Zones::Zone1 : chat::Zones::Zone3;
}

QDateTime ChatPanel::GetLastMessageDateTime() const
{
    return LastMessage ? LastMessage->Time.ToQDateTime() : Minimum();
}

void ChatPanel::DoSomethingAfterJoiningToChannel(std::function<void()> action)
{
    StartRoutine(chatUiManager, DoSomethingAfterJoiningToChannelIE(std::move(action)));
}

// The action is taken by value, so it lives in the routine while it waits and does not depend on
// the caller's copy.
Routine ChatPanel::DoSomethingAfterJoiningToChannelIE(std::function<void()> action)
{
    const auto notJoined = [this] { return !IsChatAvailable(); };
    co_await WaitWhile(notJoined);
    action();
}

ChatGameModeSelectionPanel* ChatPanel::ChatGameModeSelection()
{
    // Made on the first call and handed out again on later ones, so a chat has one selection panel
    // at most.
    if (!m_modeSelection)
        m_modeSelection = Create<ChatGameModeSelectionPanel>(this);
    return m_modeSelection;
}
