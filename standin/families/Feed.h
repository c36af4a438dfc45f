#pragma once

#include "messages/hub/SocialFeed.h"

namespace standin {

class StandIn;

// Tells every connection that has subscribed to the feed, and only those, of one line.
void PostToFeed(StandIn& standIn, const nimbo::SocialFeedEventHappened& line);
// How many connections hear the feed now.
int FeedSubscriberCount(StandIn& standIn);

} // namespace standin
