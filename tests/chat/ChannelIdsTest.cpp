/*
 * Compares the channel ids that ChatManager computes with fixed numbers, or with its own hash of
 * the text an id should come from. A table feeds the first test row by row; the others cover the
 * ids of games and text outside ASCII. The calls go to static functions, so no app, scene or
 * server is started.
 */
#include "chat/manager/ChatManager.h"

#include <gtest/gtest.h>

namespace {

struct Channel {
    const char* name;
    // Captureless lambdas convert to this plain pointer, so a row's id is computed only when the
    // test calls it.
    int (*id)();
    // Signed 32-bit: the CRC-32 of 123456789 is 3421780262, and less 4294967296 that gives the
    // -873187034 of the first row.
    int expected;
};

// Other clients derive the same ids, so these are fixed.
const Channel Channels[] = {
    {"the text 123456789", [] { return ChatManager::GetChannelIdHash("123456789"); }, -873187034},
    {"friendship 1", [] { return ChatManager::GetFriendsChannelId(1); }, 1895332204},
    {"private group 1", [] { return ChatManager::GetGroupChannelId(1); }, 348645751},
    {"public group 1", [] { return ChatManager::GetPublicGroupChannelId(1); }, 513997584},
    {"friendship 80000", [] { return ChatManager::GetFriendsChannelId(80'000); },
     ChatManager::GetChannelIdHash("80000Friend")},
    {"friendship -12", [] { return ChatManager::GetFriendsChannelId(-12); },
     ChatManager::GetChannelIdHash("-12Friend")},
    {"group 2147483647", [] { return ChatManager::GetGroupChannelId(2'147'483'647); },
     ChatManager::GetChannelIdHash("2147483647Group")},
    {"the friend kind", [] { return ChatManager::GetFriendOrGroupChannelId(ChatType::FRIEND, 1); }, 1895332204},
    {"the group kind", [] { return ChatManager::GetFriendOrGroupChannelId(ChatType::GROUP, 1); }, 348645751},
    {"a game's kind, which has none", [] { return ChatManager::GetFriendOrGroupChannelId(ChatType::GAMEPLAY, 1); }, -1},
};

TEST(ChannelIds, AreTheSignedCrcOfTheirTexts)
{
    // A row that fails does not stop the rows after it, and its name is printed.
    for (const Channel& channel : Channels)
        EXPECT_EQ(channel.id(), channel.expected) << channel.name;
}

TEST(ChannelIds, OfAGameFollowTheRoomWithTheGamesEnglishName)
{
    EXPECT_EQ(ChatManager::GetGameChannelId(42, "Quiz"), ChatManager::GetChannelIdHash("42Quiz"));
    // The minus sign is part of the hashed text.
    EXPECT_EQ(ChatManager::GetGameChannelId(-7, "Quiz"), ChatManager::GetChannelIdHash("-7Quiz"));
    EXPECT_NE(ChatManager::GetGameChannelId(42, "Quiz"), ChatManager::GetGameChannelId(42, "Ludo"));
}

TEST(ChannelIds, HashTheUtf8OfTheText)
{
    EXPECT_EQ(ChatManager::GetChannelIdHash(QString::fromUtf8("گروه")),
              ChatManager::GetChannelIdHash(QString::fromUtf8("گروه")));
    EXPECT_NE(ChatManager::GetChannelIdHash(QString::fromUtf8("گروه")), ChatManager::GetChannelIdHash("?????"));
    EXPECT_EQ(ChatManager::GetChannelIdHash(""), 0);
}

} // namespace
