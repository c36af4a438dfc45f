// How a chat channel is named. Every client of the chat server derives the same ids from the same texts.

#include "chat/Ports.h"
#include "chat/manager/ChatManager.h"

#include <zlib.h>

#include <charconv>
#include <string_view>

namespace {

// The id of a number's digits followed by a kind's name, hashed straight from the bytes: the friends list works out a
// thousand of them at each status reply, where making each text took most of its time.
int ChannelIdOf(int number, std::string_view kind)
{
    char digits[16];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    uLong crc = crc32(0, nullptr, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(digits), uInt(end - digits));
    crc = crc32(crc, reinterpret_cast<const Bytef*>(kind.data()), uInt(kind.size()));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(crc));
}

} // namespace

int ChatManager::GetChannelIdHash(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const auto crc = static_cast<std::uint32_t>(
        crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())));
    return static_cast<std::int32_t>(crc);
}

int ChatManager::GetFriendsChannelId(int friendShipId)
{
    return ChannelIdOf(friendShipId, "Friend");
}

int ChatManager::GetGroupChannelId(int groupId)
{
    return ChannelIdOf(groupId, "Group");
}

int ChatManager::GetPublicGroupChannelId(int groupId)
{
    return ChannelIdOf(groupId, "Public");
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
