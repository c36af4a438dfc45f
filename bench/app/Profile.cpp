// The own profile's share of the tour: the window opened with a hundred achievements and twenty games, its reply
// handled and the first frame drawn, once made and again after.

#include "messages/hub/Profile.h"
#include "Samples.h"
#include "Tour.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Levels.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "shell/UI_Manager.h"
#include "transport/session/NetworkManager.h"

namespace bench {
namespace {

constexpr int Achievements = 100;
constexpr int Games = 20;
// Openings after the first, so the loop in OpenOwnProfile runs three times: round 0 gives the
// first-opening samples, rounds 1 and 2 the later ones.
constexpr int Reopenings = 2;
constexpr Seconds TimeOpen = 0.1s;
constexpr Seconds TimeClosed = 0.05s;
constexpr auto Name = "RegisterLogin with 100 achievements and 20 games";

// Builds the reply in memory from the signed-in player, so ActiveUser must already be filled. Both
// lists begin as Empty() and grow through Edit(), and nothing here depends on the hub's answer.
Record<nimbo::GetProfileRes> MakeProfile()
{
    const nimbo::LongerUserInfo& player = *NetworkManager::ActiveUser;
    nimbo::GetProfileRes profile;
    profile.UserInfo = nimbo::ShortUserInfo(player);
    profile.CurrentLevel = player.CurrentXpLevel;
    profile.Achievements = Records<nimbo::UserAchievement>::Empty();
    for (int index = 0; index < Achievements; ++index) {
        nimbo::UserAchievement achievement;
        achievement.ID = 1000 + index;
        achievement.Image = "first-win.svg";
        achievement.LocalisedTitle = nimbo::LocaliseString{.Fa = "دستاورد", .En = QString("Achievement %1").arg(index)};
        achievement.RequiredAmount = 10;
        // Runs through 0 to 10 over and over, so that the rows show every stage of progress: index
        // 7 has 7 of 10 and a progress of 70, index 21 has 10 of 10 and 100.
        achievement.CurrentAmount = index % 11;
        achievement.Progress = achievement.CurrentAmount * 10;
        // Set apart from the amounts: index 0 is unlocked with nothing done, index 10 is locked
        // with all 10 done. It gives 34 unlocked and 66 locked.
        achievement.IsUnlocked = index % 3 == 0;
        profile.Achievements.Edit().push_back(achievement);
    }
    profile.UserGamesLevel = Records<nimbo::GameLevelInfo>::Empty();
    for (int index = 0; index < Games; ++index) {
        nimbo::GameLevelInfo level;
        // Levels 1 to 10, twice over; index 9 and index 19 reach MaxLevel.
        level.Level = 1 + index % 10;
        level.MaxLevel = 10;
        level.PlayCount = 10 * index;
        level.WinCount = 4 * index;
        profile.UserGamesLevel.Edit().push_back(level);
    }
    return profile;
}

// Twenty active games, each a copy of the first, for as long as the window is timed.
Records<nimbo::GameConfigs::GameConfig> ManyGames(const Records<nimbo::GameConfigs::GameConfig>& games)
{
    Records<nimbo::GameConfigs::GameConfig> many = Records<nimbo::GameConfigs::GameConfig>::Empty();
    for (int index = 0; index < Games; ++index) {
        // The list passed in must hold at least one game, since all twenty are taken from its
        // first entry.
        Record<nimbo::GameConfigs::GameConfig> game = games.At(0);
        game.Edit().IsActive = true;
        many.Edit().push_back(game);
    }
    return many;
}

} // namespace

Routine OpenOwnProfile()
{
    nimbo::GameConfigs& configs = NetworkManager::Configs.Edit().Configs.Edit();
    // Kept so that each round can put the configured games back.
    const Records<nimbo::GameConfigs::GameConfig> games = configs.Games;
    const Record<nimbo::GetProfileRes> profile = MakeProfile();
    for (int round = 0; round <= Reopenings; ++round) {
        // Swapped in before either clock is read, so that building the list is not counted.
        configs.Games = ManyGames(games);
        const Milliseconds start = ReadClock();
        // Read inside the wall-clock span at both ends, so the processor time covers slightly less
        // than the wall time.
        const Milliseconds usedBefore = ReadClock(CLOCK_THREAD_CPUTIME_ID);
        UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
        // Handed over directly in place of a hub reply, so no network wait enters the figures. The
        // window has to be open first, as the call goes through the panel's instance.
        UI_RegisterLoginPanel::instance->OnGetProfile(profile);
        DrawFrame();
        const Milliseconds used = ReadClock(CLOCK_THREAD_CPUTIME_ID) - usedBefore;
        const Milliseconds taken = ReadClock() - start;
        Report((round == 0 ? sample::FirstOpening : sample::LaterOpening) + QByteArray(Name), used.count());
        Report((round == 0 ? sample::FirstOpeningWall : sample::LaterOpeningWall) + QByteArray(Name), taken.count());
        // Put back before the first co_await: the routine never suspends while the twenty copies
        // are in place, so whatever runs during the waits finds the real games.
        configs.Games = games;

        co_await Wait(TimeOpen);
        UI_Manager::Instance->CloseWindow(WindowType::RegisterLogin);
        co_await Wait(TimeClosed);
    }
}

} // namespace bench
