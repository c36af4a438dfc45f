#pragma once

// The running list of what happens in the hub, pushed line by line to those who subscribe.

#include "messages/hub/SharedRecords.h"

namespace common::nimbo {

struct SectionInfo;

// One stretch of a feed line.
struct SocialFeedItem : Message {
    wire::Text Text;
    wire::Text Color;           // empty for the default colour
    Record<SectionInfo> Action; // where a tap leads
    Record<LocaliseString> LocalisedText;

    WIRE_FIELDS(SocialFeedItem, (0, Text), (1, Color), (2, Action), (3, LocalisedText))
};

struct SubscribeForSocialFeedReq : Message {
    WIRE_CASE(SubscribeForSocialFeedReq, 516)
};

struct SubscribeForSocialFeedRes : Message {
    bool Result{};

    WIRE_CASE(SubscribeForSocialFeedRes, 517, (0, Result))
};

struct UnsubscribeForSocialFeedReq : Message {
    WIRE_CASE(UnsubscribeForSocialFeedReq, 518)
};

struct UnsubscribeForSocialFeedRes : Message {
    bool Result{};

    WIRE_CASE(UnsubscribeForSocialFeedRes, 519, (0, Result))
};

struct SocialFeedEventHappened : Message {
    Guid Id;
    Records<SocialFeedItem> Event; // one line, in display order

    WIRE_CASE(SocialFeedEventHappened, 520, (0, Id), (1, Event))
};

} // namespace common::nimbo
