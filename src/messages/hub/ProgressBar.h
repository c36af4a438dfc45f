#pragma once

// How full, from 0 to 1, the bars of missions and events are.

#include <initializer_list>

namespace common::nimbo {

// A bar with one goal. It is full when nothing is required.
float FillTowards(int required, int count);

struct BarMark {
    int required;
    float fill; // where on the bar the mark stands
};

// A bar that fills evenly from each of its marks to the next.
float FillAlong(std::initializer_list<BarMark> marks, int count);

} // namespace common::nimbo
