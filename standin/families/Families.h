#pragma once

// Each family registers its handlers, routes and settings from a file of its own in this folder.

#include <array>

namespace standin {

class FramedServer;
class StandIn;

// The two steps that open a connection to any framed server.
void ServeSignIn(FramedServer& server);

void ServeAssets(StandIn& standIn);
void ServeDiscovery(StandIn& standIn);
void ServeResources(StandIn& standIn);
void ServeSession(StandIn& standIn);

inline constexpr std::array Families{
    ServeAssets,
    ServeDiscovery,
    ServeResources,
    ServeSession,
};

} // namespace standin
