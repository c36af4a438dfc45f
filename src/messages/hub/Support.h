/*
 * Describes the records and messages exchanged for support and news. A request is answered by the
 * message numbered one higher, as 118 is by 119, while 139 is a push with no request before it.
 * The lists travel whole in their responses, and the same support record serves both the list and
 * the push. Each wire macro ties a number to a member, so both ends must agree on these pairs.
 */
#pragma once

// The player's thread with support, and the news. Both come oldest first, and later items have higher IDs.

#include "messages/hub/SharedRecords.h"

namespace common::nimbo {

// The enumeration is fixed at 32 bits, and the values are written out because they are what
// travels.
WIRE_ENUM(NewsType, std::int32_t, Normal = 0, SpecialOffer = 1)

struct SupportMessage {
    int ID{};
    Text Message;
    DateTime Time;
    bool IsReplyable{};
    // The list holds the enclosing type, so a reply has the same fields as the message it belongs
    // to.
    Records<SupportMessage> SupportMessagesReplies; // the player's own
    int UserID{};
    bool IsNotified{};
    Text Link;

    // A link of nothing but spaces counts as none.
    bool HasLink() const { return !Link.trimmed().isEmpty(); }

    WIRE_FIELDS(SupportMessage, (0, ID), (1, Message), (2, Time), (3, IsReplyable), (4, SupportMessagesReplies),
                (5, UserID), (6, IsNotified), (7, Link))
};

struct News {
    int ID{};
    Text Title;
    Text Message;
    Text Query;
    DateTime Time;
    Text Link;
    // Starts at 0, which is Normal.
    NewsType Type{};

    bool HasLink() const { return !Link.trimmed().isEmpty(); }

    WIRE_FIELDS(News, (0, ID), (1, Title), (2, Message), (3, Query), (4, Time), (5, Link), (6, Type))
};

struct SendSupportMessageReq : Message {
    // Within this struct the member hides the base type of the same name, so the base cannot be
    // named plainly here.
    Text Message;
    Text Email;
    Text Log; // the collected log, as JSON

    WIRE_CASE(SendSupportMessageReq, 118, (0, Message), (1, Email), (2, Log))
};

struct SendSupportMessageRes : Message {
    bool Result{};

    WIRE_CASE(SendSupportMessageRes, 119, (0, Result))
};

// Carries no fields, so the request cannot ask for a part of the thread.
struct GetSupportMessagesReq : Message {
    WIRE_CASE(GetSupportMessagesReq, 135)
};

struct GetSupportMessagesRes : Message {
    Records<SupportMessage> SupportMessages;

    WIRE_CASE(GetSupportMessagesRes, 136, (0, SupportMessages))
};

struct ReplySupportMessageReq : Message {
    Text Message;
    int MessageID{};

    WIRE_CASE(ReplySupportMessageReq, 137, (0, Message), (1, MessageID))
};

struct ReplySupportMessageRes : Message {
    bool Result{};

    WIRE_CASE(ReplySupportMessageRes, 138, (0, Result))
};

// Pushed when support writes.
struct NewSupportMessage : Message {
    Record<SupportMessage> SupportMessages; // one, despite its name

    WIRE_CASE(NewSupportMessage, 139, (0, SupportMessages))
};

struct GetNewsReq : Message {
    WIRE_CASE(GetNewsReq, 140)
};

struct GetNewsRes : Message {
    // The type is qualified because the member has the same name and would otherwise clash with
    // it.
    Records<nimbo::News> News;

    WIRE_CASE(GetNewsRes, 141, (0, News))
};

} // namespace common::nimbo
