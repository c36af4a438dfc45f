/*
 * Turns an account's saved game record into what its profile shows. Review measures each goal
 * against the record through Amount and Goal::Progress, rebuilds the account's achievement list
 * and pushes newly unlocked ones through Tell; Unlock runs Review first and then forces one goal.
 * The records and the used free renames live in the store, while achievements are changed on the
 * Account that is passed in.
 */
#include "standin/state/Profiles.h"

#include "messages/hub/Profile.h"
#include "standin/StandIn.h"

namespace standin {
namespace {

struct SavedRecords {
    static constexpr auto FileName = "game-records.json";

    Map<int, GameRecord> ByAccount;

    JSON_FIELDS(SavedRecords, ByAccount)
};

struct FreeRenames {
    static constexpr auto FileName = "free-renames.json";

    List<int> Taken; // accounts

    JSON_FIELDS(FreeRenames, Taken)
};

int Sum(const Map<int, int>& counts)
{
    int sum = 0;
    for (const auto& [game, count] : counts)
        sum += count;
    return sum;
}

} // namespace

nimbo::UserAchievement Goal::Progress(int amount) const
{
    nimbo::UserAchievement achievement;
    achievement.ID = ID;
    achievement.Title = Title->En;
    achievement.Description = Description->En;
    achievement.Image = Image;
    achievement.RequiredAmount = RequiredAmount;
    achievement.LocalisedTitle = Title;
    achievement.LocalisedDescription = Description;
    // With 20 required, 7 gives 35 percent, and 25 is shown as 20 and 100 percent. The division
    // rounds down, so a goal not yet reached stays below 100. A goal that requires nothing counts
    // as complete, which also avoids dividing by zero.
    achievement.CurrentAmount = std::min(amount, RequiredAmount);
    achievement.Progress = RequiredAmount > 0 ? achievement.CurrentAmount * 100 / RequiredAmount : 100;
    achievement.IsUnlocked = amount >= RequiredAmount;
    return achievement;
}

int GameRecord::TotalPlays() const
{
    return Sum(Plays);
}

int GameRecord::TotalWins() const
{
    return Sum(Wins);
}

Profiles::Profiles(StandIn& standIn)
    : goals(standIn.Data<List<Goal>>("achievements.json"))
    , zurAvatars(standIn.Data<Records<nimbo::ZurAvatar>>("zur-avatars.json"))
    , m_standIn(standIn)
{
    setParent(&standIn);
}

Profiles& Profiles::Of(StandIn& standIn)
{
    return *standIn.findChild<Profiles*>();
}

GameRecord& Profiles::RecordOf(int accountId)
{
    auto& byAccount = m_standIn.store.Get<SavedRecords>().ByAccount;
    // An account without a record gets an empty one first, so the search below has to find it. The
    // caller writes through the reference into the stored map.
    if (!byAccount.Contains(accountId))
        byAccount.Set(accountId, {});
    for (auto& [id, record] : byAccount.Edit())
        if (id == accountId)
            return record;
    Q_UNREACHABLE();
}

bool Profiles::TakeFreeRename(const Account& account)
{
    auto& taken = m_standIn.store.Get<FreeRenames>().Taken;
    // An unverified account is turned down without using up its one free rename.
    if (!account.IsVerified || std::ranges::find(taken, account.ID) != taken.end())
        return false;
    taken.Edit().push_back(account.ID);
    return true;
}

int Profiles::Amount(const Goal& goal, int accountId)
{
    const GameRecord& record = RecordOf(accountId);
    if (goal.Counts == "wins")
        return record.TotalWins();
    if (goal.Counts == "streak")
        return record.BestStreak;
    // Any other word in Counts, "games" among them, counts the games played.
    return record.TotalPlays();
}

void Profiles::Review(Account& account)
{
    // The list is built anew in the order of the goals, so an achievement without a goal drops
    // out.
    Records<nimbo::UserAchievement> reviewed = List<Record<nimbo::UserAchievement>>::Empty();
    for (const Goal& goal : goals) {
        const auto before = account.Achievements.Find([&](const auto& each) { return each->ID == goal.ID; });
        // Once unlocked, and so also when unlocked outside the record, an achievement shows its whole amount.
        int amount = Amount(goal, account.ID);
        if (before->IsUnlocked)
            amount = std::max(amount, goal.RequiredAmount);
        nimbo::UserAchievement now = goal.Progress(amount);
        now.IsUnlocked = now.IsUnlocked || before->IsUnlocked;
        now.IsHeadline = goal.ID == account.HeadlineAchievementID;
        // The mark lasts for one review: the next one finds the achievement unlocked before and
        // clears it.
        now.IsNew = now.IsUnlocked && !before->IsUnlocked;
        // Only an achievement that the account listed already is pushed, so filling the list for
        // the first time is silent.
        if (now.IsNew && before)
            Tell(account, now);
        reviewed.Edit().push_back(std::move(now));
    }
    account.Achievements = std::move(reviewed);
}

void Profiles::Unlock(Account& account, int achievementId)
{
    // Brings the list up to the goals before the search. If this unlocks the wanted one, the loop
    // skips it and no second push goes out.
    Review(account);
    for (Record<nimbo::UserAchievement>& each : account.Achievements.Edit()) {
        if (each->ID != achievementId || each->IsUnlocked)
            continue;
        nimbo::UserAchievement& achievement = each.Edit();
        achievement.IsUnlocked = achievement.IsNew = true;
        achievement.CurrentAmount = achievement.RequiredAmount;
        achievement.Progress = 100;
        Tell(account, achievement);
    }
}

void Profiles::Tell(const Account& account, const nimbo::UserAchievement& unlocked)
{
    // The push carries the achievement alone, without the player's progress.
    m_standIn.hub.PushTo(account.ID, nimbo::NewAchievementUnlocked{.Achievement = nimbo::Achievement(unlocked)});
}

Records<nimbo::ZurAvatar> Profiles::ZurAvatarsOf(int accountId)
{
    const List<int> collected = RecordOf(accountId).ZurAvatars;
    Records<nimbo::ZurAvatar> avatars = List<Record<nimbo::ZurAvatar>>::Empty();
    for (Record<nimbo::ZurAvatar> avatar : zurAvatars) {
        const bool has = std::ranges::count(collected, avatar->ID) > 0;
        avatar.Edit().IsLocked = !has;
        // There is no partial progress: a collected avatar shows its full amount, another one 0.
        avatar.Edit().CurrentAmount = has ? avatar->RequiredAmount : 0;
        avatars.Edit().push_back(std::move(avatar));
    }
    return avatars;
}

} // namespace standin
