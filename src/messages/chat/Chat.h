#pragma once

// What the app and the chat server say to each other.

#include "messages/hub/SharedRecords.h"

namespace common::nimbo {

struct GameRoomInfo;
struct ShortUserInfo;

// Keeps the chat connection alive.
struct ChatPingReq : Message {
    WIRE_CASE(ChatPingReq, 1002)
};

struct ChatPingRes : Message {
    WIRE_CASE(ChatPingRes, 1003)
};

} // namespace common::nimbo

namespace common::chat {

// Zone1 is for friend chats, Zone2 for groups and the live chat, Zone3 for games.
WIRE_ENUM(Zones, std::int32_t, Zone1 = 0, Zone2 = 1, Zone3 = 2, Zone4 = 3, Zone5 = 4)

// Every chat that is not a group's counts as Friend.
WIRE_ENUM(GroupOrFriend, std::int32_t, Group = 0, Friend = 1)

// A message as it is received.
struct MessageInfo {
    Record<nimbo::ShortUserInfo> User;
    DateTime Time;
    Zones Zone{};

    WIRE_UNION(MessageInfo, (0, User), (1, Time), (2, Zone))
};

struct TextMessageInfo : MessageInfo {
    int ID{};
    Text Content; // a sticker is its name between colons

    WIRE_CASE(TextMessageInfo, 0, (50, ID), (51, Content))
};

// An invitation to a room.
struct GameMessageInfo : MessageInfo {
    Record<nimbo::GameRoomInfo> RoomInfo;

    WIRE_CASE(GameMessageInfo, 1, (50, RoomInfo))
};

// A message as it is sent. The server adds the sender and the time.
struct NewMessageInfo {
    Zones Zone{};

    WIRE_UNION(NewMessageInfo, (0, Zone))
};

struct TextNewMessageInfo : NewMessageInfo {
    Text Content;

    WIRE_CASE(TextNewMessageInfo, 0, (50, Content))
};

struct GameNewMessageInfo : NewMessageInfo {
    Record<nimbo::GameRoomInfo> RoomInfo;

    WIRE_CASE(GameNewMessageInfo, 1, (50, RoomInfo))
};

struct JoinToChannelReq : Message {
    int ID{}; // the channel
    Zones Zone{};
    Record<nimbo::ShortUserInfo> UserInfo;
    bool IsPublic{};
    chat::GroupOrFriend GroupOrFriend{};
    int GroupOrFriendID{}; // the group, the friendship, or a game's channel

    WIRE_CASE(JoinToChannelReq, 200, (0, ID), (1, Zone), (2, UserInfo), (3, IsPublic), (4, GroupOrFriend),
              (5, GroupOrFriendID))
};

struct JoinToChannelRes : Message {
    List<Union<MessageInfo>> History; // oldest first
    int ChannelID{};
    DateTime LastMessageTime;
    Union<MessageInfo> LastMessage;

    WIRE_CASE(JoinToChannelRes, 201, (0, History), (1, ChannelID), (2, LastMessageTime), (3, LastMessage))
};

struct JoinToChannelsReq : Message {
    Records<JoinToChannelReq> Req;

    WIRE_CASE(JoinToChannelsReq, 215, (0, Req))
};

struct JoinToChannelsRes : Message {
    Records<JoinToChannelRes> Res; // matched by ChannelID, not by position

    WIRE_CASE(JoinToChannelsRes, 216, (0, Res))
};

struct GetChannelHistoryReq : Message {
    int ID{}; // the channel

    WIRE_CASE(GetChannelHistoryReq, 217, (0, ID))
};

struct GetChannelHistoryRes : Message {
    List<Union<MessageInfo>> History; // oldest first

    WIRE_CASE(GetChannelHistoryRes, 218, (0, History))
};

struct SendMessageReq : Message {
    int ChannelID{};
    Union<NewMessageInfo> MessageInfo;

    WIRE_CASE(SendMessageReq, 202, (0, ChannelID), (1, MessageInfo))
};

struct SendMessageRes : Message {
    int ID{}; // given to the message by the server

    WIRE_CASE(SendMessageRes, 206, (0, ID))
};

// Pushed, despite its name.
struct NewMessageRes : Message {
    int ChannelID{};
    Union<MessageInfo> Info;

    WIRE_CASE(NewMessageRes, 203, (0, ChannelID), (1, Info))
};

struct ReportMessageReq : Message {
    int ID{}; // the message
    Zones Zone{};

    WIRE_CASE(ReportMessageReq, 204, (0, ID), (1, Zone))
};

struct RemoveGameMessageReq : Message {
    int RoomID{};
    int ChannelID{};
    int Reason{}; // a GameMessageRemovalReason

    WIRE_CASE(RemoveGameMessageReq, 205, (0, RoomID), (1, ChannelID), (2, Reason))
};

// Pushed when an invitation is withdrawn.
struct RemoveGameMessage : Message {
    int RoomID{};
    int ChannelID{};
    int Reason{};

    WIRE_CASE(RemoveGameMessage, 207, (0, RoomID), (1, ChannelID), (2, Reason))
};

// Pushed when the player is banned from chat.
struct Banned : Message {
    int Duration{};
    bool EternalBan{};

    WIRE_CASE(Banned, 212, (0, Duration), (1, EternalBan))
};

struct JoinedGroupReq : Message {
    Record<nimbo::ShortUserInfo> UserInfo;
    int ChannelID{};

    WIRE_CASE(JoinedGroupReq, 213, (0, UserInfo), (1, ChannelID))
};

struct LeftGroupReq : Message {
    Record<nimbo::ShortUserInfo> UserInfo;
    int ChannelID{};

    WIRE_CASE(LeftGroupReq, 214, (0, UserInfo), (1, ChannelID))
};

} // namespace common::chat

namespace chat = common::chat;
