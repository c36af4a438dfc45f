#pragma once

#include "messages/hub/Support.h"

namespace standin {

class StandIn;

// The news that every player reads, oldest first. It starts empty, so that no test meets news it did not post.
struct NewsBoard {
    Records<nimbo::News> News = Records<nimbo::News>::Empty();

    static NewsBoard& Of(StandIn& standIn);
};

// The news of data/news.json, dated a day apart up to today, for a stand-in that a person plays against.
void PostBuiltInNews(StandIn& standIn);

} // namespace standin
