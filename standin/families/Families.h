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
void ServeGameEnd(StandIn& standIn);
void ServeLeaderboards(StandIn& standIn);
void ServeMatchmaking(StandIn& standIn);
void ServeOffers(StandIn& standIn);
void ServePageGames(StandIn& standIn);
void ServePush(StandIn& standIn);
void ServeResources(StandIn& standIn);
void ServeSession(StandIn& standIn);
void ServeTables(StandIn& standIn);

inline constexpr std::array Families{
    ServeAdverts, ServeAssets,    ServeDiscovery, ServeGameEnd,   ServeLeaderboards, ServeMatchmaking,
    ServeOffers,  ServePageGames, ServePush,      ServeResources, ServeSession,      ServeTables,
};

} // namespace standin
