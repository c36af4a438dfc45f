#pragma once

#include <QObject>
#include <QQmlEngine>

namespace reddots {

Q_NAMESPACE
QML_NAMED_ELEMENT(RedDotType)

// What a dot stands for. The dots of rows and cards also have a code, and the code of all others is 0.
enum class RedDotType {
    FriendsAndGroups_Friends = 0,
    FriendsAndGroups_FriendListItem = 1, // by chat channel
    FriendsAndGroups_Navigationbar = 2,
    FriendsAndGroups_Groups = 3,
    FriendsAndGroups_GroupListItem = 4, // by chat channel
    FriendsAndGroups_FriendRequest = 5,
    FriendsAndGroups_GroupRequest = 6,
    SupportFriendItem = 7,
    NewsFriendItem = 8,
    LeagueRewardIsReady = 9, // by league
    GamesTab = 10,
    ShopTab = 11,
    WheelOfFortune = 12,
    MarathonRewardIsReady = 13, // by marathon
};
Q_ENUM_NS(RedDotType)

} // namespace reddots

using reddots::RedDotType;
