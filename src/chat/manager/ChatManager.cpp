/*
 * Keeps the chat's connection and the panels of its channels, and carries messages between them.
 * Making a panel also yields its join request, which is sent alone when one chat is opened and in
 * bulk for whole lists of friends or groups. Incoming messages find their panels by channel id.
 * The table createdChatPanels is for walking through and the hash m_panelOfChannel for looking up,
 * and both have to change together. A dropped connection is replaced by a new one that takes over
 * its listeners, after which the table's channels are joined again.
 */
#include "chat/manager/ChatManager.h"

#include "chat/Ports.h"
#include "chat/connection/ChatConnection.h"
#include "chat/connection/ChatLog.h"
#include "chat/panel/ChatPanel.h"
#include "chat/window/ChatUiManager.h"
#include "codec/Json.h"
#include "engine/Log.h"
#include "lobby/game/UI_InGamePanel.h"
#include "messages/hub/Cosmetics.h"
#include "messages/hub/Friends.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Groups.h"
#include "shell/UI_Manager.h"
#include "shell/dialogs/DialogBoxManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

#include <QFile>
#include <array>

namespace {

// The emoji that typed text must never carry, as the chat's own resource lists them.
struct EmojiHelper {
    List<Text> emojis;

    JSON_FIELDS(EmojiHelper, emojis)
};

// A missing or unreadable list is logged and gives an empty one, so the chat starts all the same,
// but with no emoji listed.
QStringList ReadEmojis()
{
    QFile file(":/assets/chat/emojis.json");
    if (!file.open(QIODevice::ReadOnly)) {
        Log::Error("The chat's emoji list is missing");
        return {};
    }
    try {
        const auto helper = wire::FromJson<EmojiHelper>(QString::fromUtf8(file.readAll()));
        return {helper.emojis.begin(), helper.emojis.end()};
    } catch (const std::exception& exception) {
        Log::Error(QString("The chat's emoji list cannot be read: ") + exception.what());
        return {};
    }
}

// Names of group members, readable on the light bubbles of every chat.
constexpr std::array<QRgb, 6> MemberNameColors{0x5B3DF5, 0x0F8048, 0xD22F4B, 0x1F6FB2, 0xA1450F, 0x8A2BB0};

void ShowChatError()
{
    SnackbarManager::instance->NewSnackbar(Texts::Get("Chat_Error"));
}

// Read from the configuration at each call and not kept, because a new configuration may change it
// while the pings run.
int PingInterval()
{
    return NetworkManager::Configs->Configs->PingInterval;
}

} // namespace

ChatManager::ChatManager()
    : chatPanelsParent(this)
{
    // The colours are written without an alpha part; fromRgb ignores it and makes them opaque,
    // where reading them with alpha would make them invisible.
    for (const QRgb color : MemberNameColors)
        groupMembersNameColor.append(QColor::fromRgb(color));
}

ChatManager::~ChatManager() = default;

void ChatManager::OnCreated()
{
    emojis = ReadEmojis();
    createdChatPanels.clear();
    m_panelOfChannel.clear();
    // Takes just the short card out of the active user's data, into a record of its own.
    nimbo::ShortUserInfo card = *NetworkManager::ActiveUser;
    UserInfo = std::move(card);
    MakeConnection(false);
    LoadLastSeenMessages();

    LogChatInfo(QString(">>>> Start PingCHATServerIE %1").arg(PingInterval()));
    // The subscription brings the pings back after a configuration has stopped them; it is made,
    // like the first routine, when pings are on at the start.
    if (PingInterval() > 0) {
        m_pings = StartRoutine(this, PingServerIE());
        NetworkManager::ServerStatusUpdate.Subscribe(this, [this](NetworkManager::ServerStatusMessage status) {
            if (status == NetworkManager::ServerStatusMessage::ConfigsReceived)
                ResumePings();
        });
    }
}

void ChatManager::OnDestroyed()
{
    // A failed write is logged and goes no further, so that the connection below is still closed.
    if (m_lastSeenUnsaved) {
        try {
            SaveLastSeenMessages();
        } catch (const std::exception& exception) {
            Log::Error(QString("The chat's last-seen times were not saved: ") + exception.what());
        }
    }
    // Closes the socket now, rather than when the scene's memory goes.
    m_connection.reset();
}

// Puts a new connection in place of the present one, if there is one, and starts it. The events
// are wired before Connect, so that nothing the connection reports can come before its listeners.
void ChatManager::MakeConnection(bool followsDrop)
{
    auto connection
        = std::make_unique<ChatConnection>(ChatConnection::SERVER_ADDRESS, ChatConnection::SERVER_PORT, followsDrop);
    if (m_connection) {
        // A replacement takes over the listeners as they are. Subscribing once more here would
        // have each message handled twice after a drop.
        connection->TakeListenersOf(*m_connection);
    } else {
        connection->OnNewMessageDataReady.Subscribe(this, &ChatManager::Instance_OnNewMessageDataReady);
        connection->OnRemoveGameMessageDataReady.Subscribe(this, &ChatManager::Instance_OnRemoveGameMessageDataReady);
        connection->OnBannedDataReady.Subscribe(this, &ChatManager::Instance_OnBannedDataReady);
        connection->OnChatConnectionResumed.Subscribe(this, &ChatManager::Instance_OnChatConnectionResumed);
        connection->OnChatDisconnected.Subscribe(this, &ChatManager::Instance_OnChatDisconnected);
    }
    // The dropped connection goes here, and nothing that it still has queued will run.
    m_connection = std::move(connection);
    // The connection is stored before it is drained and connected, because the handlers that it
    // calls use m_connection.
    m_connection->DrainFor(this);
    m_connection->Connect();
}

void ChatManager::Instance_OnChatDisconnected()
{
    StartRoutine(this, Reconnect());
}

Routine ChatManager::Reconnect()
{
    // The drop is reported by the very connection that MakeConnection destroys. Waiting for the
    // next frame lets its event return first.
    co_await NextFrame();
    MakeConnection(true);
}

// Puts an action off until the chat is signed in. There is no time limit and no word of failure:
// if the sign-in does not come, the action simply does not run.
void ChatManager::DoSomethingAfterConnected(std::function<void()> action)
{
    StartRoutine(this, DoSomethingAfterConnectedIE(std::move(action)));
}

Routine ChatManager::DoSomethingAfterConnectedIE(std::function<void()> action)
{
    // Asks m_connection anew each time, so a wait that began on a dropped connection ends with the
    // sign-in of the one that replaced it.
    const auto signedOut = [this] { return !m_connection || !m_connection->IsChatConnected(); };
    co_await WaitWhile(signedOut);
    action();
}

// Panels

ChatPanel* ChatManager::GetPanel(int channelId) const
{
    // An unknown channel gives a null pointer. A panel that is marked as destroyed may still exist
    // for a while, so it is ruled out as well, and callers can treat it as one that is not there.
    const QPointer<ChatPanel> panel = m_panelOfChannel.value(channelId);
    return panel && !panel->IsDestroyed() ? panel.data() : nullptr;
}

ChatPanel* ChatManager::LiveChatPanel() const
{
    return livechatPanel && !livechatPanel->IsDestroyed() ? livechatPanel.data() : nullptr;
}

ChatPanel* ChatManager::InGameChatPanel() const
{
    // Outside a running game there is no such panel, and a game's chat view of another kind gives
    // null through the cast.
    if (!UI_InGamePanel::Instance)
        return nullptr;
    auto* window = qobject_cast<ChatUiManager*>(UI_InGamePanel::Instance->GetGameChatPanel());
    return window && !window->IsDestroyed() ? window->currentChatPanel : nullptr;
}

// Makes and initialises a panel, but neither joins its channel nor enters it in the table. Both
// are left to the caller, who gets the join request back with the panel and may send it alone or
// gather it with others.
ChatManager::MadePanel ChatManager::InstantiateChatPanel(int channelId, int friendOrGroupId, const QString& chatTitle,
                                                         int chatAvatar, ChatType chatType, bool enableBack,
                                                         SceneObject* parent, bool isGlobal,
                                                         const QString& friendOrGroupName,
                                                         const Record<nimbo::ShortUserInfo>& friendUserInfo,
                                                         bool forceContinueFromPrivateToGameplay)
{
    constexpr int MembersCount = 2;
    constexpr bool IsInGame = false;
    // Without a parent of its own the panel goes under the manager's common one.
    auto* panel = (parent ? parent : chatPanelsParent)->Create<ChatPanel>(chatType);
    auto request = panel->Initialize(channelId, friendOrGroupId, GetNormalChatColors(), chatTitle, chatAvatar,
                                     MembersCount, IsInGame, isGlobal, chatType, enableBack, friendOrGroupName,
                                     friendUserInfo, forceContinueFromPrivateToGameplay);
    return {panel, std::move(request)};
}

Record<chat::JoinToChannelReq> ChatManager::CreateChatPanelForFriend(const nimbo::Friend& friendship)
{
    const int channelId = GetFriendsChannelId(friendship.FriendshipID);
    // Null tells the caller that there is nothing to join, so calling again with the same friends
    // asks only for the new ones.
    if (GetPanel(channelId))
        return nullptr;
    const nimbo::ShortUserInfo& user = *friendship.UserInfo;
    auto [panel, request] = InstantiateChatPanel(channelId, user.ID, user.Nickname, user.Avatar, ChatType::FRIEND, true,
                                                 chatPanelsParent, false, user.Nickname, friendship.UserInfo, false);
    EnterInTable(channelId, panel);
    return request;
}

void ChatManager::CreateChatPanelsForFriends(const Records<nimbo::Friend>& friends)
{
    Records<chat::JoinToChannelReq> requests;
    for (const auto& friendship : friends) {
        if (!friendship) {
            LogChatInfo("A friend of the list is missing");
            continue;
        }
        if (auto request = CreateChatPanelForFriend(*friendship))
            requests.Edit().push_back(std::move(request));
    }
    if (!requests.empty())
        SendBulkJoin(std::move(requests));
    // Set even when the list was empty or held nothing new, since OpenChatOfFriendsIE waits for
    // this and would otherwise wait on.
    friendsChatPanelsCreated = true;
    LogChatInfo("friendsChatPanelsCreated = true");
}

void ChatManager::CreateChatPanelsForGroups(const Records<nimbo::LongGroupInfo>& groups, SceneObject* chatPanelsParent,
                                            bool isGlobal)
{
    // A null list means that nothing is known and leaves the panels alone. An empty list is an
    // answer: it goes on to the removal below, which then takes every private group's panel.
    if (groups.IsNull()) {
        LogChatInfo("groups == null");
        return;
    }

    Records<chat::JoinToChannelReq> requests;
    QSet<int> listed;
    for (const auto& group : groups) {
        if (!group) {
            LogChatInfo("A group of the list is missing");
            continue;
        }
        const int channelId = GetGroupChannelId(group->ID);
        // Noted before the check for a panel, since a group that has one already must count as
        // listed too, or its panel would be removed below.
        listed.insert(channelId);
        if (GetPanel(channelId))
            continue;
        auto [panel, request] = InstantiateChatPanel(channelId, group->ID, group->Name, group->Icon, ChatType::GROUP,
                                                     false, chatPanelsParent, isGlobal, group->Name, nullptr, false);
        EnterInTable(channelId, panel);
        requests.Edit().push_back(std::move(request));
    }
    if (!requests.empty())
        SendBulkJoin(std::move(requests));

    // A private group that the player has left, or that is gone, takes its panel with it. The public groups' channels
    // are named once for the whole table, not for each of its panels.
    const QSet<int> publicChannels = PublicGroupChannelIds();
    // With private groups 7 and 9 in the table and only 9 in the list, the panel of 7 goes.
    // Friends' panels, public ones and entries without a panel stay. The hash is cleared inside
    // the test so that it loses the same channels as the table.
    std::erase_if(createdChatPanels, [&](const auto& entry) {
        ChatPanel* panel = entry.second;
        if (!panel || panel->isGlobal || panel->chatType != ChatType::GROUP || publicChannels.contains(entry.first)
            || listed.contains(entry.first))
            return false;
        m_panelOfChannel.remove(entry.first);
        panel->Destroy();
        return true;
    });
}

void ChatManager::SendBulkJoin(Records<chat::JoinToChannelReq> requests)
{
    // The requests move into the action, which may run much later. The connection is read when the
    // action runs, so it is the one that has signed in.
    DoSomethingAfterConnected([this, requests = std::move(requests)] {
        m_connection->SendJoinToChannels(requests, {this, &ChatManager::OnJoinToChannels});
    });
}

// Enters a panel in the table and the hash. A channel entered before gets the new panel in place
// of the old entry, which is dropped but whose panel is not destroyed here.
void ChatManager::EnterInTable(int channelId, ChatPanel* panel)
{
    // The table and the hash hold the same channels, so only a channel already entered is looked for in the table.
    if (m_panelOfChannel.contains(channelId))
        std::erase_if(createdChatPanels, [channelId](const auto& entry) { return entry.first == channelId; });
    createdChatPanels.emplace_back(channelId, panel);
    m_panelOfChannel.insert(channelId, panel);
}

// Gives the channel's live panel, or else makes one, joins it and enters it. The maker is called
// just in the second case, so its arguments have no effect on a panel that exists already.
ChatPanel* ChatManager::TakeOrJoin(int channelId, const std::function<MadePanel()>& make)
{
    if (ChatPanel* panel = GetPanel(channelId))
        return panel;
    auto [panel, request] = make();
    panel->JoinToChannel(request);
    EnterInTable(channelId, panel);
    return panel;
}

void ChatManager::StartChatFromFriends(int friendShipId, int friendId, const QString& chatTitle, int chatAvatar,
                                       const QString& friendName, const Record<nimbo::ShortUserInfo>& friendUserInfo)
{
    const int channelId = GetFriendsChannelId(friendShipId);
    // Zero is used throughout as the id of no channel, so it gets an error message instead of a
    // panel.
    if (channelId == 0) {
        ShowChatError();
        return;
    }
    UI_Manager::Instance->OpenFriendsTab();

    ChatPanel* panel = TakeOrJoin(channelId, [&] {
        return InstantiateChatPanel(channelId, friendId, chatTitle, chatAvatar, ChatType::FRIEND, true,
                                    chatPanelsParent, false, friendName, friendUserInfo, false);
    });
    // Each friend's chat has a window of the same kind. This one is put in as the window of that
    // kind first, so that opening by kind shows this chat and not the last one.
    UI_Manager::Instance->RemoveAndAddWindow(panel->chatUiManager);
    UI_Manager::Instance->OpenWindow(WindowType::ChatPanel);
}

void ChatManager::StartChatFromGroups(int channelId, int groupId, const QString& chatTitle, int chatAvatar,
                                      SceneObject* chatPanelParent, bool isGlobal, const QString& groupName)
{
    if (channelId == 0) {
        ShowChatError();
        return;
    }

    ChatPanel* panel = TakeOrJoin(channelId, [&] {
        return InstantiateChatPanel(channelId, groupId, chatTitle, chatAvatar, ChatType::GROUP, false, chatPanelParent,
                                    isGlobal, groupName, nullptr, false);
    });
    // The groups tab has a header of its own.
    panel->chatUiManager->SetTopPanelShown(false);
    panel->chatUiManager->ShowWindow({});
}

void ChatManager::OpenChatOfFriends(int channelId)
{
    StartRoutine(this, OpenChatOfFriendsIE(channelId));
}

Routine ChatManager::OpenChatOfFriendsIE(int channelId)
{
    const auto waitingForFriends = [this] { return !friendsChatPanelsCreated; };
    // The request may come before the friends' list has been turned into panels. If the channel
    // has no panel even then, nothing is opened and no error is shown.
    co_await WaitWhile(waitingForFriends);
    if (ChatPanel* panel = GetPanel(channelId)) {
        UI_Manager::Instance->RemoveAndAddWindow(panel->chatUiManager);
        UI_Manager::Instance->OpenWindow(WindowType::ChatPanel);
    }
}

void ChatManager::ExitChatPanel(int channelId)
{
    // Closes the window and leaves the panel in the table, so it goes on receiving messages;
    // RemoveChatPanel is the one that ends it.
    if (ChatPanel* panel = GetPanel(channelId))
        panel->chatUiManager->Close();
}

void ChatManager::RemoveChatPanel(int channelId)
{
    // Looked up first, since the hash no longer knows it after the removal. It is destroyed last,
    // when neither the table nor the hash leads to it any more.
    ChatPanel* panel = GetPanel(channelId);
    std::erase_if(createdChatPanels, [channelId](const auto& entry) { return entry.first == channelId; });
    m_panelOfChannel.remove(channelId);
    if (panel)
        panel->Destroy();
}

void ChatManager::SetLiveChat(int groupID)
{
    livechatChannelId = GetPublicGroupChannelId(groupID);
    // One panel for good, put on the group's channel: a live chat on screen stays where it is.
    if (!LiveChatPanel()) {
        // This panel is not entered in the table, which is why new messages are passed to it
        // separately and why its own pointer is kept.
        livechatPanel = Create<ChatPanel>(ChatType::GROUP);
        livechatPanel->isLiveChatPanel = true;
    }

    constexpr int NoAvatar = 0;
    constexpr int MembersCount = 2;
    const auto request
        = livechatPanel->Initialize(livechatChannelId, groupID, GetNormalChatColors(), "", NoAvatar, MembersCount,
                                    false, true, ChatType::GROUP, false, "", nullptr, false);
    // Joined at each call, as the panel may have been moved to another group's channel just above.
    livechatPanel->JoinToChannel(request);
}

// Joining again

void ChatManager::Instance_OnChatConnectionResumed()
{
    // A panel whose own join waits for this sign-in is left to it: that join brings its history.
    auto requests = Records<chat::JoinToChannelReq>::Empty();
    for (const auto& [channelId, panel] : createdChatPanels) {
        // An entry without a usable panel or request is logged and passed over, so that one bad
        // entry does not keep the others from joining.
        if (channelId != 0 && panel && !panel->IsDestroyed() && panel->JoinToChannelReq) {
            if (!panel->JoinQueued())
                requests.Edit().push_back(panel->JoinToChannelReq);
        } else {
            Log::Error("JoinToChannelReq is not valid");
        }
    }
    m_connection->SendJoinToChannels(requests, {this, &ChatManager::OnJoinToChannels});

    // The bulk reply brings no history, and what the chat on screen showed may have moved on meanwhile.
    ChatPanel* opened = GetPanel(OpenedChatPanelChannelId);
    // The history is fetched for the opened chat alone, and not when its own join is still queued,
    // as that brings the history itself.
    if (opened && opened->chatUiManager->IsOpen && !opened->JoinQueued())
        opened->SendGetChatHistory();
}

void ChatManager::OnJoinToChannels(const Record<chat::JoinToChannelsRes>& res)
{
    // The results are matched by channel id and not by their place in the reply, so a panel that
    // was removed after the request is simply not found.
    for (const auto& result : res->Res) {
        if (!result) {
            LogChatInfo("A channel of the bulk join reply is missing");
            continue;
        }
        if (ChatPanel* panel = GetPanel(result->ChannelID))
            panel->OnBulkJoinToChannel(result->LastMessageTime.ToQDateTime(), result->LastMessage);
    }
}

// Routing

void ChatManager::Instance_OnNewMessageDataReady(const chat::NewMessageRes& args)
{
    // A message may go to more than one place: the table's panel, the live chat and the running
    // game's chat are tried in turn, and finding one does not end the search.
    if (ChatPanel* panel = GetPanel(args.ChannelID))
        panel->OnNewMessageReceived(args);

    // Messages that are not texts, such as invitations, give null here and do not reach the live
    // chat.
    if (const auto text = args.Info.AsRecord<chat::TextMessageInfo>();
        text && livechatChannelId != 0 && args.ChannelID == livechatChannelId) {
        ChatPanel* live = LiveChatPanel();
        // The live panel takes the message only while it is on screen; the live chat's bar below
        // gets it either way.
        if (live && live->chatUiManager->IsActiveInHierarchy())
            live->OnNewMessageReceived(args);
        if (text->Content.isNull())
            LogChatInfo("A live-chat text without content");
        else if (!GetStickerFileNameAndPack(text->Content))
            chatports::liveChatBar->SetChatMessage(text);
    }

    // The game's panel is not in the table. When a game goes on with a friend's chat, both panels
    // have the same channel, and each gets the message.
    if (ChatPanel* game = InGameChatPanel(); game && game->ChannelId == args.ChannelID)
        game->OnNewMessageReceived(args);
}

// Sending

void ChatManager::SendNewTextChat(ChatPanel* chatPanel, const QString& text)
{
    // Taken now, so a text that has to wait for the join goes out under the zone it was written
    // in.
    const chat::Zones zone = chatPanel->GetZone();
    chatPanel->DoSomethingAfterJoiningToChannel([this, chatPanel, text, zone] {
        m_connection->SendTextMessage({this, &ChatManager::OnSendMessageSucceeded}, chatPanel->ChannelId, text, zone);
    });
}

void ChatManager::SendNewGameChat(int channelId, ChatPanel* chatPanel, const Record<nimbo::GameRoomInfo>& roomInfo,
                                  chat::Zones zone)
{
    // As with a text, the invitation waits until the panel has joined, since the channel it is
    // posted to is the one being joined.
    chatPanel->DoSomethingAfterJoiningToChannel([this, channelId, roomInfo, zone] {
        m_connection->SendGameMessage({this, &ChatManager::OnSendMessageSucceeded}, channelId, roomInfo, zone);
    });
}

void ChatManager::OnSendMessageSucceeded(const Record<chat::SendMessageRes>& res)
{
    // The sound plays for a message that got an id and that the stored function accepts as the
    // latest one; other confirmations stay silent.
    if (res->ID != 0 && myLastTextMessageitem && myLastTextMessageitem(res->ID))
        SoundManager::PlaySendMessageSfx();
}

void ChatManager::ReportMessage(chat::Zones zone, int messageId)
{
    // The player is thanked when the server has answered, not when the report is sent.
    m_connection->ReportMessage(zone, messageId,
                                {this, [] { SnackbarManager::instance->NewSnackbar(Texts::Get("Report_Sent")); }});
}

void ChatManager::CreateTextChatForFriendChat(int channelId, const Record<chat::TextMessageInfo>& info,
                                              bool isFromClient)
{
    ChatPanel* panel = GetPanel(channelId);
    // Channels of groups and channels without a live panel are left alone without a word.
    if (!panel || panel->chatType != ChatType::FRIEND)
        return;
    panel->chatUiManager->CreateTextChatItemInUi(info, isFromClient);
    panel->AddMessage(info);
}

void ChatManager::SendJoinedGroup(int userId, int channelId, const QString& firebaseToken)
{
    m_connection->SendJoinedGroup(userId, channelId, firebaseToken);
}

void ChatManager::SendLeftGroup(int userId, int channelId)
{
    m_connection->SendLeftGroup(userId, channelId);
}

void ChatManager::SetCanSendChatInPublicGroups()
{
    SceneObject* chatTab = chatports::groups->ChatTab();
    // Without a chat tab there are no public panels to allow writing in.
    if (!chatTab)
        return;
    for (ChatPanel* panel : chatTab->FindAll<ChatPanel>()) {
        // The search goes through the whole tab, but the permission is for panels that lie
        // directly in it; those nested deeper are passed over.
        if (panel->Parent() == chatTab)
            panel->CanSendTextMessageInPublic = true;
    }
}

void ChatManager::RefreshChatIsNotAvailables()
{
    for (const auto& [channelId, panel] : createdChatPanels) {
        if (panel && !panel->IsDestroyed())
            panel->chatUiManager->RefreshChatIsNotAvailable();
    }
}

// The ban

void ChatManager::Instance_OnBannedDataReady(const chat::Banned&)
{
    // Blocks the way back before the dialog appears, and the dialog does not close on back either,
    // so its button, which restarts the game, is the way on.
    BackManager::instance->SetDontDoAnything(true);
    DialogBoxManager::instance->NewDialogBox(this, {.content = LocalText::Key("OnBanned"),
                                                    .onRightButtonClick = [](bool) { NetworkManager::RestartGame(); },
                                                    .closesOnBack = false});
}

// Pings

Routine ChatManager::PingServerIE()
{
    // A configuration that comes later may turn pings off, and a wait of nothing would ping in every frame: the rounds
    // stop then, until a configuration brings them back.
    while (PingInterval() > 0) {
        // The wait comes before the ping, so with an interval of 30 the first one goes out after
        // 30 seconds. The interval is read again for each round, and a new value counts from the
        // next wait on.
        co_await Wait(Seconds(PingInterval()));
        LogChatInfo(">>>> CHAT PingReq");
        m_connection->SendPing({});
    }
}

void ChatManager::ResumePings()
{
    // Called at each configuration received. A routine that still runs picks up the new interval
    // by itself, and starting another would double the pings.
    if (!m_pings.IsRunning() && PingInterval() > 0)
        m_pings = StartRoutine(this, PingServerIE());
}

// Utilities

Record<nimbo::InGameChatColors> ChatManager::GetNormalChatColors()
{
    // One record that every panel shares, where each of hundreds of friends' and groups' panels made its own.
    static const Record<nimbo::InGameChatColors> normal = [] {
        nimbo::InGameChatColors colors;
        colors.GameBackColor = "#F5F5F5";
        colors.SelfBubbleColor = "#EEEEEE";
        colors.OtherBubbleColor = "#F5F5F5";
        colors.IconColor = "#B8B8B8";
        colors.SelfFontColor = "#424242";
        colors.OtherFontColor = "#424242";
        return colors;
    }();
    return normal;
}

std::optional<ChatManager::Sticker> ChatManager::GetStickerFileNameAndPack(const QString& message)
{
    // Looks for the message among the configured sticker packs. No match means an ordinary text,
    // which callers use to tell the two apart.
    const auto found = nimbo::FindSticker(NetworkManager::Configs->Configs->StickerPacks, message);
    if (!found)
        return std::nullopt;
    return Sticker{.packName = found->pack->NameEn, .stickerFileName = found->sticker->FileName};
}

void ChatManager::LogChatInfo(const QString& text)
{
    ChatLog::Info(text);
}

// The running game's chat

ViewObject* ChatManager::CreatePanel(SceneObject& game, const lobby::GameChatSetup& setup)
{
    const bool continuesChat = setup.continuedChannelId.has_value();
    // A game that goes on with a chat keeps that chat's channel. Otherwise the id is worked out
    // from the room and the game's English name: room 42 of a game named Ludo hashes the text
    // "42Ludo", so all its players arrive at the same channel.
    const int channelId = setup.continuedChannelId.value_or(GetGameChannelId(setup.roomId, setup.gameNameEn));
    constexpr int NoAvatar = -1;
    constexpr int MembersCount = 2;

    // Made under the game, not under the manager's parent for panels, and not entered in the
    // table; later calls reach it through InGameChatPanel.
    auto* panel = game.Create<ChatPanel>(ChatType::GAMEPLAY);
    // There is no friend or group behind this chat, so the channel's id is given in that place as
    // well.
    const auto request = panel->Initialize(channelId, channelId, setup.colors, "", NoAvatar, MembersCount, true, false,
                                           ChatType::GAMEPLAY, false, "", nullptr, continuesChat);
    panel->JoinToChannel(request);
    panel->chatUiManager->ShowWindow({});
    return panel->chatUiManager;
}

void ChatManager::SetBackColor(const QColor& color)
{
    // Does nothing when no game's chat is there, so it may be called at any time.
    if (ChatPanel* panel = InGameChatPanel())
        panel->chatUiManager->SetBackColor(color);
}

void ChatManager::ReSetNormalizedPosition()
{
    if (ChatPanel* panel = InGameChatPanel())
        panel->chatUiManager->ReSetNormalizedPosition();
}
