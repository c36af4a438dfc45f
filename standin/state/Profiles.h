#pragma once

// What a profile shows beyond the account: the record of games, the achievements and the dig-map avatars collected,
// and whether the free rename after sign-up has been used.

#include "messages/hub/Levels.h"
#include "messages/hub/ZurEvent.h"
#include "standin/state/Accounts.h"

namespace standin {

class StandIn;

// One achievement, and what counts towards it.
struct Goal {
    int ID{};
    Text Image;
    Record<nimbo::LocaliseString> Title;
    Record<nimbo::LocaliseString> Description;
    int RequiredAmount{};
    Text Counts; // "games", "wins" or "streak"

    nimbo::UserAchievement Progress(int amount) const;

    JSON_FIELDS(Goal, ID, Image, Title, Description, RequiredAmount, Counts)
};

struct GameRecord {
    Map<int, int> Plays; // by game ID
    Map<int, int> Wins;
    int Streak{}; // wins in a row, up to now
    int BestStreak{};
    List<int> ZurAvatars; // the IDs of those collected

    int TotalPlays() const;
    int TotalWins() const;

    JSON_FIELDS(GameRecord, Plays, Wins, Streak, BestStreak, ZurAvatars)
};

// Made by the Profile family, as a child of the stand-in.
class Profiles : public QObject {
public:
    explicit Profiles(StandIn& standIn);
    static Profiles& Of(StandIn& standIn);

    GameRecord& RecordOf(int accountId);

    // Brings the account's achievements up to its record, and tells the player of each newly unlocked one.
    void Review(Account& account);
    // Unlocks one at once, as a test or a later event would.
    void Unlock(Account& account, int achievementId);

    Records<nimbo::ZurAvatar> ZurAvatarsOf(int accountId);

    // The nickname chosen on the page after sign-up costs nothing, once for each account: true when this is that once.
    bool TakeFreeRename(const Account& account);

    const List<Goal> goals;
    const Records<nimbo::ZurAvatar> zurAvatars; // the dig-map event's, all locked until collected

private:
    void Tell(const Account& account, const nimbo::UserAchievement& unlocked);
    int Amount(const Goal& goal, int accountId);

    StandIn& m_standIn;
};

} // namespace standin
