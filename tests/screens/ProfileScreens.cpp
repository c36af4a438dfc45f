#include "Screens.h"
#include "appdriver/AppTest.h"
#include "messages/hub/Levels.h"
#include "people/Ports.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "people/profile/edit/LocalGallery.h"
#include "shell/UI_Manager.h"
#include "standin/state/Profiles.h"
#include "transport/session/NetworkManager.h"

#include <QPainter>
#include <QTemporaryDir>

namespace {

// A gallery whose one file is a sunset of three bands, wider than it is high.
struct Gallery {
    Gallery()
    {
        QImage picture(900, 600, QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.fillRect(0, 0, 900, 200, QColor("#FF9A5C"));
        painter.fillRect(0, 200, 900, 200, QColor("#E8553D"));
        painter.fillRect(0, 400, 900, 200, QColor("#5B3DF5"));
        // Painting ends before the picture is saved, so that the file has all three bands.
        painter.end();
        picture.save(file);
        // The port is given a pointer to a member, so this object must outlive any choice made
        // from the gallery.
        peopleports::gallery.Connect(&gallery);
    }

    // The order of the members matters: the file's path is made from the folder, and the picker
    // hands out that path. The folder and its file are deleted with this object.
    QTemporaryDir folder;
    QString file = folder.filePath("sunset.png");
    LocalGallery gallery{[this](const auto& chosen) { chosen(file); }};
};

// A player some way in: games played and won, two achievements and a dig-map avatar, and VIP for a while yet.
struct ProfileScreens : AppTest {
    ProfileScreens()
    {
        standin::Profiles& profiles = standin::Profiles::Of(standIn);
        standin::GameRecord& record = profiles.RecordOf(Player().ID);
        // Pairs of game ID and count, where wins must not exceed plays: 58 games played and 43 won
        // in all.
        record.Plays = {{2, 14}, {3, 9}, {1, 35}};
        record.Wins = {{2, 9}, {3, 4}, {1, 30}};
        record.BestStreak = 3;
        record.ZurAvatars = {1};
        // Three days and 500 seconds left of seven days, so the time has not just reached a whole
        // day.
        Player().Resource.Edit().VIPAccountDuration = 3 * 86400 + 500;
        Player().Resource.Edit().VIPAccountTotalDuration = 7 * 86400;
        // Comes after the record is complete, since the review works from what is there.
        profiles.Review(Player());
        EnterMainScene();
    }

    void Open()
    {
        UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
        engine.Advance(1s);
    }
};

TEST_F(ProfileScreens, MainPage)
{
    Open();
    DrawScreens(app, "profile-main");
    app.Drag("profileScroll", {0, -1400});
    engine.Advance(1s);
    DrawScreens(app, "profile-main-scrolled");
}

TEST_F(ProfileScreens, Edit)
{
    Open();
    app.Tap("editProfileBtn");
    engine.Advance(1s);
    DrawScreens(app, "profile-edit-nickname");
    app.Tap("avatarInEditBtn");
    engine.Advance(1s);
    DrawScreens(app, "profile-edit-avatar");

    // A photo of the gallery, chosen and not yet saved.
    Gallery gallery;
    app.Tap("selectFromGalleryBtn");
    engine.Advance(1s);
    DrawScreens(app, "profile-edit-gallery");
}

TEST_F(ProfileScreens, Achievements)
{
    Open();
    app.Tap("achItem[0]");
    engine.Advance(1s);
    DrawScreens(app, "profile-achievement-detail");
    // Leaves the achievement's details, so that the edit button can be tapped.
    app.PressBack();
    app.Tap("editProfileBtn");
    app.Tap("selectHeadlineBtn");
    engine.Advance(1s);
    DrawScreens(app, "profile-select-headline");
}

TEST_F(ProfileScreens, AchievementUnlocked)
{
    // Unlocked with the player already in the main scene, so the notice comes up there.
    standin::Profiles::Of(standIn).Unlock(Player(), 4);
    engine.Advance(3s);
    DrawScreens(app, "achievement-unlocked");
}

} // namespace
