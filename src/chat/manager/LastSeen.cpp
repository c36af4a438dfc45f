// When the player last looked at each friend and group channel, and when its newest message came: the red dots of the
// friends and groups lists follow from these two times, which outlive the app.

#include "chat/manager/ChatManager.h"
#include "chat/panel/ChatPanel.h"
#include "engine/DelayedCall.h"
#include "shell/reddots/RedDotManager.h"
#include "transport/storage/DataPersistanceUtility.h"

namespace {

const QString LastSeenKey = QStringLiteral("clm");
// A burst of messages spreads over several frames, and each save writes the whole table; the manager's end saves what
// is still waiting.
constexpr Seconds SaveDelay = 1s;

struct SeenChannel {
    int channelId{};
    DateTime lastSeenMessageTime;
    DateTime lastReceivedMessageTime;

    JSON_FIELDS(SeenChannel, channelId, lastSeenMessageTime, lastReceivedMessageTime)
};

// A channel without a message counts from year 1, like the chat server's empty channels.
QDateTime OrMinimum(const QDateTime& time)
{
    return time.isValid() ? time : DateTime{}.ToQDateTime();
}

} // namespace

void ChatManager::LoadLastSeenMessages()
{
    const auto saved = DataPersistanceUtility::LoadDataFromPreferences<List<SeenChannel>>(LastSeenKey);
    channelsLastMessageList.clear();
    for (const SeenChannel& channel : saved) {
        channelsLastMessageList.insert(channel.channelId, {channel.lastSeenMessageTime.ToQDateTime(),
                                                           channel.lastReceivedMessageTime.ToQDateTime()});
    }
}

void ChatManager::AddNewMessageToChannelsLastMessageList(int channelId, const QDateTime& messageTime)
{
    const QDateTime time = OrMinimum(messageTime);
    if (auto entry = channelsLastMessageList.find(channelId); entry != channelsLastMessageList.end())
        entry->lastReceivedMessageTime = time;
    else
        channelsLastMessageList.insert(channelId, {time, time});
    SaveLastSeenMessagesSoon();
}

void ChatManager::SetLastSeenMessageToChannelsLastMessageList(int channelId, const QDateTime& messageTime)
{
    const QDateTime time = OrMinimum(messageTime);
    if (auto entry = channelsLastMessageList.find(channelId); entry != channelsLastMessageList.end()) {
        if (time > entry->lastSeenMessageTime)
            entry->lastSeenMessageTime = time;
    } else {
        channelsLastMessageList.insert(channelId, {time, time});
    }
    SaveLastSeenMessagesSoon();
}

void ChatManager::SaveLastSeenMessagesSoon()
{
    m_lastSeenUnsaved = true;
    if (!m_lastSeenSave.IsRunning())
        m_lastSeenSave = CallAfter(this, SaveDelay, [this] { SaveLastSeenMessages(); });
}

void ChatManager::SaveLastSeenMessages()
{
    m_lastSeenUnsaved = false;
    List<SeenChannel> saved = List<SeenChannel>::Empty();
    for (auto entry = channelsLastMessageList.begin(); entry != channelsLastMessageList.end(); ++entry) {
        saved.Edit().push_back({.channelId = entry.key(),
                                .lastSeenMessageTime = DateTime::From(entry->lastSeenMessageTime),
                                .lastReceivedMessageTime = DateTime::From(entry->lastReceivedMessageTime)});
    }
    DataPersistanceUtility::SaveDataToPreferences(saved, LastSeenKey);
}

void ChatManager::DeleteLastSeenMessagesData()
{
    // A change still on its way would put the key straight back.
    m_lastSeenSave.Cancel();
    m_lastSeenUnsaved = false;
    DataPersistanceUtility::DeletePreferencesData(LastSeenKey);
}

void ChatManager::ShowOrHideRedDot(int channelId, ChatType chatType)
{
    const auto entry = channelsLastMessageList.constFind(channelId);
    const bool unread
        = entry != channelsLastMessageList.constEnd() && entry->lastReceivedMessageTime > entry->lastSeenMessageTime;
    ShowOrHideRedDot(channelId, chatType, unread);
}

void ChatManager::ShowOrHideRedDot(int channelId, ChatType chatType, bool show)
{
    RedDotManager& dots = *RedDotManager::instance;
    switch (chatType) {
    case ChatType::FRIEND:
        dots.ShowOrHideRedDot(show, RedDotType::FriendsAndGroups_FriendListItem, channelId);
        break;
    case ChatType::GROUP:
        dots.ShowOrHideRedDot(show, RedDotType::FriendsAndGroups_GroupListItem, channelId);
        break;
    case ChatType::GAMEPLAY:
        break;
    }
    dots.RefreshSomeRedDots(true, true, true);
}

QDateTime ChatManager::GetLastMessageDateTime(ChatType chatType, int friendshipIdOrGroupId) const
{
    const ChatPanel* panel = GetPanel(GetFriendOrGroupChannelId(chatType, friendshipIdOrGroupId));
    return panel ? panel->GetLastMessageDateTime() : DateTime{}.ToQDateTime();
}
