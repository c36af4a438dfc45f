/*
 * Collects small requests with their replies, and a few empty events whose arrival is the whole
 * message. Commands go out as a batch of CommandInfo records, and the reply can hold Service
 * entries, the same envelope that the login reply uses. The last two namespaces hold the routing
 * query and the greeting. They lie outside Kestra::Common and find the base type through the
 * global using line in Message.h.
 */
#pragma once

// The messages of the server framework's small services: command batches, notices, echo, analytics, feedback, advert
// rewards, routing and the greeting. The app uses none of them, and none has a key in the Message union.

#include "messages/framework/Message.h"
#include "messages/framework/ServiceData.h"

namespace Kestra::Common {

struct ServicesEvent : Message {
    List<Service> Services;

    WIRE_FIELDS(ServicesEvent, (0, Services))
};

// Keys 0 and 1 match BattleCommandCommon, a 64-bit time and the command bytes, but key 2 is
// RandomState here and PlayerID in BattleCommandEvent, so the two records are not interchangeable.
struct CommandInfo {
    std::uint64_t TimeStamp{};
    Bytes CommandState;
    std::uint32_t RandomState{};

    WIRE_FIELDS(CommandInfo, (0, TimeStamp), (1, CommandState), (2, RandomState))
};

struct BatchArgs : Message {
    Records<CommandInfo> Commands;

    WIRE_FIELDS(BatchArgs, (0, Commands))
};

struct BatchRes : Message {
    std::uint64_t Time{};
    // One list for the whole batch, with no reference back to a command: the type lets three
    // commands yield no entry or five, so don't pair them by position.
    List<Service> Services;

    WIRE_FIELDS(BatchRes, (0, Time), (1, Services))
};

struct SessionDisposeEvent : Message {
    WIRE_FIELDS(SessionDisposeEvent)
};

struct MaintenanceEvent : Message {
    WIRE_FIELDS(MaintenanceEvent)
};

struct EmptyMessage : Message {
    WIRE_FIELDS(EmptyMessage)
};

struct EchoArgs : Message {
    int Data{};

    WIRE_FIELDS(EchoArgs, (0, Data))
};

struct EchoRes : Message {
    int Data{};

    WIRE_FIELDS(EchoRes, (0, Data))
};

struct AnalyticsEventArgs : Message {
    Text Key;
    Text Data;

    WIRE_FIELDS(AnalyticsEventArgs, (0, Key), (1, Data))
};

struct AnalyticsEventRes : Message {
    WIRE_FIELDS(AnalyticsEventRes)
};

struct FeedBackArgs : Message {
    // The type is written with wire:: because the next member is called Text and takes over the
    // short name in this struct.
    wire::Text Category;
    wire::Text Text;
    int Satisfaction{};

    WIRE_FIELDS(FeedBackArgs, (0, Category), (1, Text), (2, Satisfaction))
};

struct TapsellValidationRequestArgs : Message {
    Text SuggestionId;
    Bytes RewardData;

    WIRE_FIELDS(TapsellValidationRequestArgs, (0, SuggestionId), (1, RewardData))
};

struct TapsellValidationRequestRes : Message {
    bool Valid{};
    // Optional, since a plain Service would be there in any case, with Id 0 by default, and could
    // not express that there is none.
    std::optional<Common::Service> Service;

    WIRE_FIELDS(TapsellValidationRequestRes, (0, Valid), (1, Service))
};

struct SetDeviceArgs : Message {
    Text Token;

    WIRE_FIELDS(SetDeviceArgs, (0, Token))
};

} // namespace Kestra::Common

namespace Kestra::Router {

struct GetEndPointArgs : Message {
    WIRE_FIELDS(GetEndPointArgs)
};

struct GetEndPointRes : Message {
    Text NextRouterIP;
    // Sixteen unsigned bits cover the port range from 0 to 65535. Check a wider integer before
    // assigning it, as 65536 would wrap to 0.
    std::uint16_t NextRouterPort{};
    Text InstanceIP;
    std::uint16_t InstancePort{};

    WIRE_FIELDS(GetEndPointRes, (0, NextRouterIP), (1, NextRouterPort), (2, InstanceIP), (3, InstancePort))
};

} // namespace Kestra::Router

namespace common::Hello {

struct HelloMessageArgs : Message {
    Text Message;

    WIRE_FIELDS(HelloMessageArgs, (0, Message))
};

struct HelloMessageRes : Message {
    Text Message;
    DateTime Time;

    WIRE_FIELDS(HelloMessageRes, (0, Message), (1, Time))
};

} // namespace common::Hello
