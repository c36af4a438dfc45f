#pragma once

#include "messages/hub/Support.h"

namespace standin {

class StandIn;

// The news that every player reads, oldest first. It starts from data/news.json, dated a day apart up to today.
struct NewsBoard {
    Records<nimbo::News> News = Records<nimbo::News>::Empty();

    static NewsBoard& Of(StandIn& standIn);

    // Posts an item now, with the next ID.
    const nimbo::News& Post(const Text& title, const Text& message, const Text& link = {});
};

} // namespace standin
