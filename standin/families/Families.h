#pragma once

// Each family registers its handlers, routes and settings from a file of its own in this folder.

#include <array>

namespace standin {

class FramedServer;
class StandIn;

// The two steps that open a connection to any framed server.
void ServeSignIn(FramedServer& server);

// The start-up announcement. It would cover whatever a test looks at, so it is served only to those who ask for it.
void ServePopup(StandIn& standIn);
// The leagues of leagues.json, which would show in the lobby of every test, so a test adds its own.
void ServeListedLeagues(StandIn& standIn);
// The same for the marathons of marathons.json.
void ServeListedMarathons(StandIn& standIn);

void ServeAccount(StandIn& standIn);
void ServeAccountChanges(StandIn& standIn);
void ServeAdverts(StandIn& standIn);
void ServeAssets(StandIn& standIn);
void ServeChat(StandIn& standIn);
void ServeCosmetics(StandIn& standIn);
void ServeDigMap(StandIn& standIn);
void ServeDiscovery(StandIn& standIn);
void ServeFeed(StandIn& standIn);
void ServeFeedback(StandIn& standIn);
void ServeFreeCoins(StandIn& standIn);
void ServeFriends(StandIn& standIn);
void ServeGameEnd(StandIn& standIn);
void ServeGiftCodes(StandIn& standIn);
void ServeGifts(StandIn& standIn);
void ServeGroups(StandIn& standIn);
void ServeInvitations(StandIn& standIn);
void ServeLeaderboards(StandIn& standIn);
void ServeLeagues(StandIn& standIn);
void ServeLevels(StandIn& standIn);
void ServeMarathons(StandIn& standIn);
void ServeMatchmaking(StandIn& standIn);
void ServeMissions(StandIn& standIn);
void ServeNews(StandIn& standIn);
void ServeOffers(StandIn& standIn);
void ServePageGames(StandIn& standIn);
void ServeProfile(StandIn& standIn);
void ServePush(StandIn& standIn);
void ServeQuiz(StandIn& standIn);
void ServeResources(StandIn& standIn);
void ServeSession(StandIn& standIn);
void ServeShop(StandIn& standIn);
void ServeStickers(StandIn& standIn);
void ServeSupport(StandIn& standIn);
void ServeTables(StandIn& standIn);
void ServeTheme(StandIn& standIn);
void ServeTutorials(StandIn& standIn);
void ServeWheel(StandIn& standIn);

// clang-format off
inline constexpr std::array Families{
    ServeAccount,
    ServeAccountChanges,
    ServeAdverts,
    ServeAssets,
    ServeChat,
    ServeCosmetics,
    ServeDigMap,
    ServeDiscovery,
    ServeFeed,
    ServeFeedback,
    ServeFreeCoins,
    ServeFriends,
    ServeGameEnd,
    ServeGiftCodes,
    ServeGifts,
    ServeGroups,
    ServeInvitations,
    ServeLeaderboards,
    ServeLeagues,
    ServeLevels,
    ServeMarathons,
    ServeMatchmaking,
    ServeMissions,
    ServeNews,
    ServeOffers,
    ServePageGames,
    ServeProfile,
    ServePush,
    ServeQuiz,
    ServeResources,
    ServeSession,
    ServeShop,
    ServeStickers,
    ServeSupport,
    ServeTables,
    ServeTheme,
    ServeTutorials,
    ServeWheel,
};
// clang-format on

} // namespace standin
