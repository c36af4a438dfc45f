#pragma once

namespace standin {

class StandIn;

// For a stand-in that a person plays against: the live chat is on, each public group's chat has a few texts of the
// regulars from the last hours, and now and then one of them says something new there.
void ChatInPublicGroups(StandIn& standIn);

} // namespace standin
