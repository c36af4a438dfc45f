#pragma once

#include "codec/Wire.h"

// The numbers travel in push messages, which may also carry one that is not listed here.
WIRE_ENUM(PushNotifOnClickPlace, std::int32_t, FriendRequests = 0, FriendChat = 1, GroupRequests = 2, GroupChat = 3,
          SupportPanel = 4, NewsPanel = 5, Friends = 6)

// What a tapped push message opens.
struct PushNotifAction {
    PushNotifOnClickPlace place{};
    int code = 0; // the channel of a FriendChat, the group of a GroupChat

    bool operator==(const PushNotifAction&) const = default;
};
