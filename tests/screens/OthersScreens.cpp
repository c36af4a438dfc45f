/*
 * Draws another player's profile in several states of friendship, a profile that fails to load,
 * and the settings with the language picker. The fixture's constructor enters the main scene, so
 * each test starts there and only opens windows. OpenProfile creates an account, prepares a full
 * answer for it and opens the window by the account's ID, while OpenSettings goes through the
 * player's own profile window.
 */
#include "Screens.h"
#include "appdriver/AppTest.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Profile.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "shell/UI_Manager.h"

namespace {

struct OthersScreens : AppTest {
    OthersScreens() { EnterMainScene(); }

    void OpenSettings()
    {
        UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
        engine.Advance(1s);
        // The settings are reached from the profile panel, so its window must be opened first and
        // given a second before the panel is used.
        UI_RegisterLoginPanel::instance->SettingClicked();
        engine.Advance(1s);
    }

    // A VIP with a headline, three achievements of which two are unlocked, and a level in every game.
    void OpenProfile(int friendshipState)
    {
        standin::Account& other = standIn.accounts.Create();
        other.Nickname = "Sara Mohammadi";
        other.HeadlineAchievementID = 3;
        other.LocalisedHeadlineAchievementTitle = nimbo::LocaliseString{.Fa = "قهرمان لیگ", .En = "League champion"};
        // The numbers have to agree with each other: 576 of 900 is the 64 per cent given as
        // Progress.
        nimbo::GetProfileRes profile{.UserInfo = standin::CardOf(other),
                                     .FriendshipState = friendshipState,
                                     .CurrentLevel = nimbo::XpLevelInfo{{.Level = 12, .Progress = 64}, 900, 576},
                                     .MarathonUnbeatenRecord = 4,
                                     .GameUnbeatenRecord = 9,
                                     .UserLifeTime = 213,
                                     .LeagueWonCount = 3,
                                     .TotalGamePlayCount = 1480,
                                     .WinRate = 57};
        profile.UserInfo.Edit().IsVip = true;
        // Makes a record of each achievement; ID 3 must be unlocked and carry the same title as
        // the headline set on the account above.
        const auto achievement = [](int id, const QString& fa, const QString& en, bool unlocked) {
            nimbo::UserAchievement entry;
            entry.ID = id;
            entry.LocalisedTitle = nimbo::LocaliseString{.Fa = fa, .En = en};
            entry.IsUnlocked = unlocked;
            return Record<nimbo::UserAchievement>(entry);
        };
        profile.Achievements
            = {achievement(1, "اولین برد", "First win", true), achievement(2, "صد بازی", "A hundred games", false),
               achievement(3, "قهرمان لیگ", "League champion", true)};
        const auto level = [](int level, int max, int progress, int plays, int wins, int toNext) {
            nimbo::GameLevelInfo entry;
            entry.Level = level;
            entry.MaxLevel = max;
            entry.Progress = progress;
            entry.PlayCount = plays;
            entry.WinCount = wins;
            entry.RemainedWinCountToNextLevel = toNext;
            return Record<nimbo::GameLevelInfo>(entry);
        };
        // Covers the cases of a level bar: part of the way up, at the top with 10 of 10 and no
        // wins left to go, never played, and near the next level. The first, for one, is level 6
        // of 10 at 40 per cent, with 190 wins in 320 games and 4 more needed.
        profile.UserGamesLevel = {level(6, 10, 40, 320, 190, 4), level(10, 10, 100, 610, 402, 0),
                                  level(1, 10, 0, 0, 0, 3), level(3, 8, 75, 88, 41, 2)};
        // The answer has to be in place before the window opens and asks for the profile.
        hub.Answer<nimbo::GetProfileReq>(profile);
        UI_Manager::Instance->OpenWindow(WindowType::OthersProfile, {other.ID});
        engine.Advance(2s);
    }
};

TEST_F(OthersScreens, AnotherPlayersProfile)
{
    // OpenProfile takes a plain int, so -1 can be given in place of a named FriendshipState.
    OpenProfile(-1);
    DrawScreens(app, "others-profile");
}

TEST_F(OthersScreens, AProfilesGames)
{
    OpenProfile(-1);
    // Drags upwards to bring the games below the statistics into view, then waits for the
    // scrolling to settle.
    app.Drag("stat0", {0, -1400}, 1s);
    engine.Advance(2s);
    DrawScreens(app, "others-profile-games");
}

TEST_F(OthersScreens, AFriendsProfile)
{
    OpenProfile(int(nimbo::FriendshipState::Accepted));
    DrawScreens(app, "others-profile-friend");
}

TEST_F(OthersScreens, AProfileThatDidNotLoad)
{
    // The account exists, but the request for its profile gets a null answer.
    hub.AnswerNull<nimbo::GetProfileReq>();
    UI_Manager::Instance->OpenWindow(WindowType::OthersProfile, {standIn.accounts.Create().ID});
    engine.Advance(2s);
    DrawScreens(app, "others-profile-failed");
}

TEST_F(OthersScreens, AProfilesPicture)
{
    OpenProfile(int(nimbo::FriendshipState::WaitingForMe));
    app.Tap("photoViewBtn");
    DrawScreens(app, "others-profile-photo");
}

TEST_F(OthersScreens, Settings)
{
    Player().IsVerified = true;
    Player().Username = "sara";
    // The constructor entered the scene before these two fields were set, so it is entered again
    // after them.
    EnterMainScene();
    OpenSettings();
    DrawScreens(app, "profile-settings");
}

TEST_F(OthersScreens, SettingsOfAGuest)
{
    OpenSettings();
    DrawScreens(app, "profile-settings-guest");
}

TEST_F(OthersScreens, LanguagePicker)
{
    OpenSettings();
    app.Tap("langBtn");
    engine.Advance(1s);
    DrawScreens(app, "profile-language");
}

} // namespace
