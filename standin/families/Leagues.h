#pragma once

#include "messages/hub/Leagues.h"
#include "standin/state/Accounts.h"

#include <QDateTime>

namespace standin {

class StandIn;

// The leagues that run, from leagues.json or a test, and what players have scored in them. A league's game counts
// when it was started from the league. Once a league is over, each of the best places that its rewards cover may claim
// its reward once, and the league stays listed for that player until then.
class Leagues {
public:
    static constexpr int PointsPerWin = 10;
    static constexpr int PointsPerGame = 1;

    static Leagues& Of(StandIn& standIn);

    // RemainingTime counts from now, or from the opening of a cash league, and RemainingTimeToActive from now.
    void Add(const nimbo::LeagueInfo& league);
    void AddScore(int accountId, int leagueId, int points);

    struct Running {
        nimbo::LeagueInfo info;
        QDateTime opensAt;
        QDateTime endsAt;

        // A cash league scores no game that ends before it opens.
        bool IsOpen() const;
        bool IsOver() const;
        // As the app is told it now.
        nimbo::LeagueInfo Now() const;
    };
    const Running* Find(int leagueId) const;
    std::vector<Running> running;

    struct Score {
        int AccountID{};
        int LeagueID{};
        int Points{};

        JSON_FIELDS(Score, AccountID, LeagueID, Points)
    };
    struct Claim {
        int AccountID{};
        int LeagueID{};

        JSON_FIELDS(Claim, AccountID, LeagueID)
    };

    static constexpr auto FileName = "leagues.json";
    List<Score> Scores;
    List<Claim> Claims;

    JSON_FIELDS(Leagues, Scores, Claims)
};

} // namespace standin
