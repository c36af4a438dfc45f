#pragma once

#include "codec/Wire.h"

// The places that an internal link can lead to, by name or by number.
WIRE_ENUM(NewsOrMessageItemOnClickPlace, std::int32_t, Home = 0, FriendRequests = 1, GroupRequests = 2, Support = 3,
          News = 4, Friends = 5, Groups = 6, InviteFriend = 7, AddFriend = 8, NewGroup = 9, ShopCoins = 10,
          ShopTickets = 11, ShopVip = 12, Profile = 13, ProfileEdit = 14, Settings = 15, Register = 16, Login = 17,
          BlockedFriends = 18, ChangeEmail = 19, GiftCode = 20, Faq = 21, Terms = 22, ChangePassword = 23,
          QuickMatch = 24)
