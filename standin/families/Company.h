#pragma once

namespace standin {

class StandIn;

// What the stand-in serves a person who plays against it, over what every test meets: the pop-up, the listed leagues
// and marathons, the built-in news and missions, support's greeting, the companions, the dig-map event and, unless
// told otherwise, the regulars' talk in public groups, which runs in real time.
struct Company {
    bool regularsTalk = true;
};

void ServeCompany(StandIn& standIn, Company company = {});

} // namespace standin
