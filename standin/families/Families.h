#pragma once

// Each family registers its handlers, routes and settings from a file of its own in this folder.

#include <array>

namespace standin {

class FramedServer;
class StandIn;

// The two steps that open a connection to any framed server.
void ServeSignIn(FramedServer& server);

void ServeAdverts(StandIn& standIn);
void ServeAssets(StandIn& standIn);
void ServeDiscovery(StandIn& standIn);
void ServePush(StandIn& standIn);
void ServeResources(StandIn& standIn);
void ServeSession(StandIn& standIn);

inline constexpr std::array Families{
    ServeAdverts, ServeAssets, ServeDiscovery, ServePush, ServeResources, ServeSession,
};

} // namespace standin
