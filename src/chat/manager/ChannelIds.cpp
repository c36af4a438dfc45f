// How a chat channel is named. Every client of the chat server derives the same ids from the same texts.

#include "chat/Ports.h"
#include "chat/manager/ChatManager.h"

#include <zlib.h>

int ChatManager::GetChannelIdHash(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const auto crc = static_cast<std::uint32_t>(
        crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())));
    return static_cast<std::int32_t>(crc);
}

int ChatManager::GetFriendsChannelId(int friendShipId)
{
    return GetChannelIdHash(QString::number(friendShipId) + "Friend");
}

int ChatManager::GetGroupChannelId(int groupId)
{
    return GetChannelIdHash(QString::number(groupId) + "Group");
}

int ChatManager::GetPublicGroupChannelId(int groupId)
{
    return GetChannelIdHash(QString::number(groupId) + "Public");
}

int ChatManager::GetGameChannelId(int roomId, const QString& gameNameEn)
{
    return GetChannelIdHash(QString::number(roomId) + gameNameEn);
}

int ChatManager::GetFriendOrGroupChannelId(ChatType chatType, int friendshipIdOrGroupId)
{
    switch (chatType) {
    case ChatType::GROUP:
        return GetGroupChannelId(friendshipIdOrGroupId);
    case ChatType::FRIEND:
        return GetFriendsChannelId(friendshipIdOrGroupId);
    case ChatType::GAMEPLAY:
        break;
    }
    return -1;
}

QSet<int> ChatManager::PublicGroupChannelIds()
{
    QSet<int> channels;
    for (const int id : chatports::groups->PublicGroupIds())
        channels.insert(GetPublicGroupChannelId(id));
    return channels;
}
