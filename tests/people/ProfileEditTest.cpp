#include "ProfileFixture.h"
#include "messages/hub/Profile.h"
#include "messages/hub/ZurEvent.h"
#include "people/Ports.h"
#include "people/profile/edit/LocalGallery.h"
#include "shell/wallet/ResourceManager.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

namespace {

using namespace nimbo;

struct ProfileEdit : ProfileTest {
    // Both buttons lead to the same window, ProfileEdit, and differ only in the face it shows. The
    // profile panel has to be open first, as the buttons are on it.
    void Open(bool avatarFace)
    {
        OpenProfile();
        app.Tap(avatarFace ? "AvatarBtn" : "editProfileBtn");
        engine.Advance(1s);
    }

    // Needs the name face, so call Open(false) before it.
    void Rename(const QString& nickname)
    {
        app.Type("newNicknameInput", nickname);
        app.Tap("submitChangesBtn");
        engine.Advance(1s);
    }

    static int Coins() { return ResourceManager::instance->GetCoins(); }
    static bool IsOpen(WindowType type) { return UI_Manager::Instance->IsWindowOpen(type); }
};

// After the first, free, change each costs 300 coins.
TEST_F(ProfileEdit, APaidRenameTakesItsPriceAndShowsTheNewNameAtOnce)
{
    Player().ProfileEditCount = 1;
    EnterMainScene();
    const int coins = Coins();
    Open(false);
    EXPECT_EQ(app.TextOf("submitChangesBtn"), Texts::Get("Profile_RenameFor", {Texts::Number(300)}));

    // With the profile's reply held back, the new name and the lower count of coins below cannot
    // come from a refresh; the client has to show them by itself.
    hub.Hold<GetProfileReq>();
    Rename("Sara the Bold");
    ASSERT_EQ(hub.Received<ChangeNicknameReq>().size(), 1);
    const ChangeNicknameReq sent = hub.Received<ChangeNicknameReq>()[0];
    EXPECT_EQ(sent.Nickname, "Sara the Bold");
    EXPECT_TRUE(sent.InviteCode.isEmpty());
    EXPECT_TRUE(sent.HasCost);
    EXPECT_EQ(Coins(), coins - 300);
    EXPECT_FALSE(IsOpen(WindowType::ProfileEdit));
    EXPECT_EQ(app.TextOf("UI_RegisterLoginPanel/nicknameText"), "Sara the Bold");
    EXPECT_EQ(NetworkManager::ActiveUser->Nickname, "Sara the Bold");
    hub.Release<GetProfileReq>();
    engine.Advance(1s);
    // Once the held reply is in, both sides have to arrive at the same coins and name.
    EXPECT_EQ(Player().Resource->Coin, Coins());
    EXPECT_EQ(Player().Nickname, "Sara the Bold");
}

TEST_F(ProfileEdit, AFreeRenameTouchesNoCoins)
{
    // With no coins at all, the rename can go through only if it is really free. The count of
    // earlier changes is left as it is, so this is the first.
    Player().Resource.Edit().Coin = 0;
    EnterMainScene();
    Open(false);
    EXPECT_EQ(app.TextOf("submitChangesBtn"), Texts::Get("Profile_RenameFree"));
    Rename("Nobody Poor");
    EXPECT_EQ(hub.Received<ChangeNicknameReq>().size(), 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(app.Analytics().flows.join(' ').contains("Nickname"));
}

TEST_F(ProfileEdit, ARenameIsCheckedHereFirstAndThenByTheServer)
{
    // The current name has only two letters, so the first case below also fits the rule on length.
    // That it gets the "no changes" message shows which check comes first.
    Player().Nickname = "Al";
    Player().ProfileEditCount = 1;
    Player().Resource.Edit().Coin = 299;
    standin::Account& other = standIn.accounts.Create();
    other.Nickname = "Taken Name";
    EnterMainScene();

    // The flag sent tells who refuses: the first three stop on the client, the last two reach the
    // server. 299 is one coin short of the price of 300, and "taken name" differs from the other
    // account's name only in its capitals, so a duplicate is found regardless of case.
    const struct {
        QString nickname;
        int coins;
        QString toast;
        bool sent;
    } cases[] = {
        {"Al", 1000, Texts::Get("No_Chages"), false},
        {"Bo", 1000, Texts::Get("Least3letters"), false},
        {"Rich Enough", 299, Texts::Get("Not_Enough_Coin"), false},
        {"taken name", 1000, Texts::Get("ChangeProfileErrors.DuplicateNickname"), true},
        {"you idiot", 1000, Texts::Get("ChangeProfileErrors.BadWord"), true},
    };
    for (const auto& [nickname, coins, toast, sent] : cases) {
        // The balance is set on both sides, so the client's check and the server's work from the
        // same number in each case.
        NetworkManager::ActiveUser.Edit().Resource.Edit().Coin = coins;
        Player().Resource.Edit().Coin = coins;
        // Makes the count of requests below apply to this case alone.
        hub.ForgetReceived();
        Open(false);
        Rename(nickname);
        EXPECT_EQ(Toast(), toast) << nickname.toStdString();
        EXPECT_EQ(hub.Received<ChangeNicknameReq>().size(), sent ? 1 : 0) << nickname.toStdString();
        EXPECT_TRUE(IsOpen(WindowType::ProfileEdit));
        // A refused rename costs nothing, whichever side refused it.
        EXPECT_EQ(Coins(), coins);
        engine.Advance(5s);
        app.PressBack();
        // The back press closes only the edit window. The profile under it is closed too, so that
        // the next Open() starts from the beginning.
        UI_Manager::Instance->CloseWindow(WindowType::RegisterLogin);
    }
}

TEST_F(ProfileEdit, ReachingTheLimitIsToldAndOnlyThat)
{
    Player().ProfileEditCount = 5;
    EnterMainScene();
    Open(false);
    Rename("One Too Many");
    EXPECT_EQ(Toast(), Texts::Get("ChangeProfileErrors.ReachedLimit"));
    // A refused change is not counted.
    EXPECT_EQ(Player().ProfileEditCount, 5);
}

TEST_F(ProfileEdit, UntilTheProfileHasComeTheRenameWaitsForItsPrice)
{
    EnterMainScene();
    // Held before the profile is opened, because opening it asks for the profile. The price
    // depends on the number of earlier changes, so until the reply comes the button has to stay
    // disabled.
    hub.Hold<GetProfileReq>();
    OpenProfile();
    // As a link does, without waiting for the profile.
    Panel().EditProfileClicked(false);
    engine.Advance(1s);
    EXPECT_FALSE(app.IsEnabled("submitChangesBtn"));
    hub.Release<GetProfileReq>();
    engine.Advance(1s);
    EXPECT_TRUE(app.IsEnabled("submitChangesBtn"));
}

// The picker lists the dig-map avatars collected, then the VIP avatars, then the others.
TEST_F(ProfileEdit, TheAvatarFaceListsCollectedEventAvatarsThenVipOnesThenTheRest)
{
    Record().ZurAvatars = {2};
    EnterMainScene();
    Open(true);
    const QVariantList rows = Panel().property("avatarRows").toList();
    // One collected event avatar, the two VIP avatars 6 and 7, and six others starting from 0 make
    // nine. An event avatar is a row with a zurAvatar name, the others have an avatarId.
    ASSERT_EQ(rows.size(), 9);
    EXPECT_EQ(rows[0].toMap()["zurAvatar"], "zur-unicorn.svg");
    EXPECT_EQ(rows[1].toMap()["avatarId"], 6);
    EXPECT_EQ(rows[2].toMap()["avatarId"], 7);
    EXPECT_EQ(rows[3].toMap()["avatarId"], 0);
    EXPECT_TRUE(engine.Logged("UUUUUUUUUU 1 true"));
}

TEST_F(ProfileEdit, AVipAvatarNeedsVipAndAnOtherIsSavedAndShown)
{
    // No event avatar is collected here, so the list runs 6, 7, 0, 1, 2, 3 and index 5 is avatar
    // 3.
    EnterMainScene();
    Open(true);
    app.Tap("avatarItem[0]"); // VIP only
    engine.Advance(1s);
    EXPECT_EQ(Toast(), Texts::Get("Need_Vip"));
    app.Tap("avatarItem[5]"); // the avatar 3
    app.Tap("submitAvatarBtn");
    engine.Advance(1s);

    // The press on the VIP avatar must leave nothing behind: a single request goes out, and it
    // carries the avatar pressed afterwards.
    ASSERT_EQ(hub.Received<ChangeAvatarReq>().size(), 1);
    EXPECT_EQ(hub.Received<ChangeAvatarReq>()[0].Avatar, 3);
    EXPECT_TRUE(hub.Received<ChangeAvatarReq>()[0].IsUnLimited);
    EXPECT_EQ(NetworkManager::ActiveUser->Avatar, 3);
    EXPECT_EQ(Player().Avatar, 3);
    EXPECT_EQ(Panel().property("avatarId").toInt(), 3);
    EXPECT_FALSE(IsOpen(WindowType::ProfileEdit));
}

// An event avatar pressed and then left is not what the reopened page shows, so save sends the avatar.
TEST_F(ProfileEdit, AnEventAvatarPressedLeftAndReopenedIsNotSaved)
{
    Record().ZurAvatars = {1};
    EnterMainScene();
    Open(true);
    app.Tap("avatarItem[0]");
    // A press alone changes the preview; nothing is sent until submit.
    EXPECT_TRUE(Panel().property("previewUrl").toString().endsWith("zur-dragon.svg"));
    app.PressBack();
    app.Tap("AvatarBtn");
    engine.Advance(1s);
    app.Tap("submitAvatarBtn");
    engine.Advance(1s);
    // Reopening resets the choice to the current avatar, so submit sends the ordinary avatar
    // request and not the one for event pictures.
    EXPECT_EQ(hub.Received<ChangeAvatarReq>().size(), 1);
    EXPECT_TRUE(hub.Received<ZurChangeProfilePictureReq>().empty());
}

TEST_F(ProfileEdit, AnEventAvatarSavedBecomesTheProfilePicture)
{
    Record().ZurAvatars = {1};
    EnterMainScene();
    Open(true);
    app.Tap("avatarItem[0]");
    app.Tap("submitAvatarBtn");
    engine.Advance(1s);
    // An event avatar has its own request, which names a picture file instead of a number, and its
    // result appears as the profile photo's address.
    ASSERT_EQ(hub.Received<ZurChangeProfilePictureReq>().size(), 1);
    EXPECT_EQ(hub.Received<ZurChangeProfilePictureReq>()[0].Image, "zur-dragon.svg");
    EXPECT_TRUE(Panel().property("photoUrl").toString().endsWith("/avatars/zur-dragon.svg"));
    EXPECT_EQ(NetworkManager::ActiveUser->ProfilePhotoUrl, Player().ProfilePhotoUrl);
    EXPECT_FALSE(IsOpen(WindowType::ProfileEdit));
}

TEST_F(ProfileEdit, TheDigMapWaitsForTheEventAvatarsAndOpensThePictureFace)
{
    Record().ZurAvatars = {1};
    EnterMainScene();
    hub.Hold<GetProfileReq>();
    OpenProfile();
    // Called before the client knows which event avatars were collected. The wish has to be kept
    // until the reply comes, since the test does not ask a second time.
    Panel().OpenZurAvatars();
    engine.Advance(1s);
    EXPECT_FALSE(IsOpen(WindowType::ProfileEdit));
    hub.Release<GetProfileReq>();
    engine.Advance(1s);
    EXPECT_TRUE(IsOpen(WindowType::ProfileEdit));
    EXPECT_TRUE(Panel().isAvatarPage);
}

TEST_F(ProfileEdit, CropCutsTheMiddleSquareAndResizeDrawsItAnew)
{
    // A wide, a tall and a square source. Of 300 x 200 the crop keeps 200 x 200 starting at x =
    // 50, so the red pixel at (150, 100) lands at (100, 100), the middle of the square.
    const struct {
        QSize size;
        QPoint middleOfSquare; // in the source
    } cases[] = {{{300, 200}, {150, 100}}, {{200, 300}, {100, 150}}, {{64, 64}, {32, 32}}};
    for (const auto& [size, middle] : cases) {
        QImage source(size, QImage::Format_RGB32);
        source.fill(Qt::black);
        source.setPixelColor(middle, Qt::red);
        const QImage square = UI_RegisterLoginPanel::Crop(source);
        const int side = std::min(size.width(), size.height());
        EXPECT_EQ(square.size(), QSize(side, side));
        EXPECT_EQ(square.pixelColor(side / 2, side / 2), QColor(Qt::red));
    }
    QImage wide(400, 200, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    // The target has other proportions than the source, 5:2 against 2:1. The blue in its last
    // corner shows that the picture fills all of it, with no border.
    const QImage small = UI_RegisterLoginPanel::Resize(wide, 50, 20);
    EXPECT_EQ(small.size(), QSize(50, 20));
    EXPECT_EQ(small.pixelColor(49, 19), QColor(Qt::blue));
}

// The desktop's gallery with the choice of file scripted: a path, or none for a chooser that was cancelled.
struct GalleryChoice {
    explicit GalleryChoice(QString chosen)
        : path(std::move(chosen))
    {
        // The members are complete by the time this body runs, so the port gets a finished
        // gallery.
        peopleports::gallery.Connect(&gallery);
    }

    QString path;
    // The lambda reads path through this when the choice is asked for, so the object must stay
    // where it was made.
    LocalGallery gallery{[this](const auto& chosen) { chosen(path); }};
};

TEST_F(ProfileEdit, AGalleryPictureGoesUpAsItsMiddleSquareAndComesBackAsThePhoto)
{
    // Three upright bands, of which the middle square shows a quarter of the first and of the last.
    QImage picture(900, 600, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 300, 600, Qt::red);
    painter.fillRect(300, 0, 300, 600, Qt::green);
    painter.fillRect(600, 0, 300, 600, Qt::blue);
    // Ends the drawing before the image is saved.
    painter.end();
    const QTemporaryDir folder;
    const QString file = folder.filePath("bands.png");
    ASSERT_TRUE(picture.save(file));
    EnterMainScene();
    GalleryChoice choice(file);
    Open(true);
    app.Tap("selectFromGalleryBtn");
    engine.Advance(1s);
    EXPECT_TRUE(app.Shows("galleryPreview"));
    app.Tap("submitAvatarBtn");
    engine.Advance(1s);

    ASSERT_EQ(hub.Received<ChangeProfilePictureReq>().size(), 1);
    const QImage sent = QImage::fromData(hub.Received<ChangeProfilePictureReq>()[0].ProfilePhoto, "JPG");
    const int side = UI_RegisterLoginPanel::PhotoSide;
    // The size is asserted first, because the pixels below are picked by fractions of the side.
    ASSERT_EQ(sent.size(), QSize(side, side));
    // JPEG does not keep colours exactly, so the differences of the three channels may add up to
    // just under 60.
    const auto near = [](QColor seen, QColor meant) {
        return std::abs(seen.red() - meant.red()) + std::abs(seen.green() - meant.green())
                   + std::abs(seen.blue() - meant.blue())
               < 60;
    };
    // The middle square runs from x = 150 to 750 and so holds 150 of red, 300 of green and 150 of
    // blue. The points at 1/8, 1/2 and 7/8 of the side are the middles of these parts, away from
    // the blurred edges.
    EXPECT_TRUE(near(sent.pixelColor(side / 8, side / 2), Qt::red));
    EXPECT_TRUE(near(sent.pixelColor(side / 2, side / 2), Qt::green));
    EXPECT_TRUE(near(sent.pixelColor(side * 7 / 8, side / 2), Qt::blue));
    EXPECT_FALSE(IsOpen(WindowType::ProfileEdit));
    EXPECT_FALSE(Player().ProfilePhotoUrl.isEmpty());
    EXPECT_EQ(NetworkManager::ActiveUser->ProfilePhotoUrl, Player().ProfilePhotoUrl);

    // A refused upload says so, once the profile has been asked for again.
    hub.Answer<ChangeProfilePictureReq>(ChangeProfilePictureRes{.Result = false});
    app.Tap("AvatarBtn");
    app.Tap("selectFromGalleryBtn");
    engine.Advance(1s);
    app.Tap("submitAvatarBtn");
    engine.Advance(1s);
    EXPECT_EQ(Toast(), Texts::Get("Error"));
    // The window stays open after a refusal, whereas the accepted upload above closed it.
    EXPECT_TRUE(IsOpen(WindowType::ProfileEdit));
}

TEST_F(ProfileEdit, NoChoiceOrAFileWithoutAPictureLeavesTheAvatarAsTheChoice)
{
    const QTemporaryDir folder;
    QFile text(folder.filePath("notes.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    EnterMainScene();
    // A cancelled chooser, a file with a picture's name but text inside, and a path where no file
    // exists. Each has to pass without a preview or a message.
    for (const QString& path : {QString(), text.fileName(), folder.filePath("gone.jpg")}) {
        GalleryChoice choice(path);
        Open(true);
        app.Tap("selectFromGalleryBtn");
        engine.Advance(1s);
        EXPECT_FALSE(app.Shows("galleryPreview")) << path.toStdString();
        EXPECT_EQ(Toast(), "") << path.toStdString();
        // With no picture taken, submit falls back to the chosen avatar. The requests are not
        // cleared between the passes, so three passes leave three avatar requests at the end.
        app.Tap("submitAvatarBtn");
        engine.Advance(1s);
        EXPECT_TRUE(hub.Received<ChangeProfilePictureReq>().empty()) << path.toStdString();
    }
    EXPECT_EQ(hub.Received<ChangeAvatarReq>().size(), 3);
}

} // namespace
