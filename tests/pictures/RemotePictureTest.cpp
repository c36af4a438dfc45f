/*
 * Shows remote pictures in QML and checks what stands on screen while they load, fail, change or
 * share a decoded image. Most checks compare one pixel's colour or the paths the server was asked
 * for. ColorOf settles the engine first, whereas IsReady tells the state at that very moment, and
 * the tests use this difference to tell a picture that is there at once from one still being
 * decoded.
 */
#include "PictureFixture.h"
#include "engine/PendingWork.h"
#include "messages/hub/SharedRecords.h"
#include "shell/pictures/ImageSetter.h"

namespace {

using RemotePicture = PictureFixture;

TEST_F(RemotePicture, AMissingOrBrokenPictureKeepsThePlaceholder)
{
    // This request gets an answer, but its body is no picture, so the failure comes in decoding
    // and not in the download.
    standIn.web.Answer("/assets/broken.png", {.body = "<html>no picture</html>"});
    Show(R"(RemotePicture { objectName: "missing"; path: "missing.png" }
            RemotePicture { objectName: "broken"; path: "broken.png"; y: 300 }
            RemotePicture { objectName: "svg"; path: "avatars/fox.svg"; y: 600 })");

    EXPECT_TRUE(stage.Shows("missing/placeholder"));
    EXPECT_TRUE(stage.Shows("broken/placeholder"));
    EXPECT_FALSE(stage.Shows("svg/placeholder"));

    Serve("/assets/missing.png", Qt::red);
    // The item's path has not changed since the first failure, so it is this message that makes it
    // ask again.
    NetworkManager::ServerStatusUpdate.Raise(NetworkManager::ServerStatusMessage::ConfigsReceived);
    EXPECT_EQ(ColorOf("missing"), Qt::red);
}

TEST_F(RemotePicture, AReusedRowShowsNeitherItsLastPictureNorALateOne)
{
    standIn.web.Hold("/assets/red.png");
    Show(R"(RemotePicture { objectName: "row"; path: "blue.png" })");

    // The blue picture must go as soon as the path changes, although the red one has not come.
    Item("row").setProperty("path", "red.png");
    engine.Settle();
    EXPECT_TRUE(stage.Shows("row/placeholder"));

    Item("row").setProperty("path", "blue.png");
    // Red is released after the row has gone back to blue. It must not be drawn over blue, yet it
    // is kept, which makes the two cached files.
    standIn.web.Restore("/assets/red.png");
    EXPECT_EQ(ColorOf("row"), Qt::blue);
    EXPECT_EQ(CachedFiles().size(), 2);
}

TEST_F(RemotePicture, IsDecodedOffTheMainThreadAndOnceForAllRows)
{
    Show(R"(RemotePicture { objectName: "first"; path: "red.png" }
            RemotePicture { objectName: "same"; y: 300 }
            RemotePicture { objectName: "larger"; y: 600; size: 400 })");

    PictureItem& same = Item("same");
    PictureItem& larger = Item("larger");

    // Same path and same size as "first", so the decoded picture is there at once, with no work
    // left pending.
    same.setProperty("path", "red.png");
    EXPECT_TRUE(same.IsReady());
    EXPECT_EQ(PendingWork::Count(), 0);

    larger.setProperty("path", "red.png");
    // Another size needs a decoding of its own. That the item is not ready straight after the path
    // is set shows that the decoding does not happen within this call.
    EXPECT_FALSE(larger.IsReady());
    EXPECT_EQ(ColorOf("larger"), Qt::red);
}

TEST_F(RemotePicture, TakesTheShapeAskedFor)
{
    // Four times as wide as high: fitted into a square it covers the heights from 0.375 to 0.625,
    // so the point at 0.2 shows the white behind it.
    Serve("/assets/wide.png", Qt::red, {80, 20});
    standIn.web.Answer("/assets/panel.svg", {.body = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 180 180">
        <rect width="180" height="180" fill="blue"/><rect x="60" y="60" width="60" height="60" fill="red"/></svg>)"});
    Show(R"(Rectangle { anchors.fill: parent; color: "white" }
            RemotePicture { objectName: "fitted"; path: "wide.png" }
            RemotePicture { objectName: "circle"; path: "wide.png"; y: 300; circle: true }
            RemotePicture { objectName: "panel"; path: "panel.svg"; y: 600; size: 600; rim: 60 })");

    // The circle is filled up to its top edge, and (0.08, 0.08) lies 0.59 from its centre, outside
    // the radius of 0.5. The panel's rim stays 60 wide at size 600: 0.05 is 30 units in, still
    // blue, and 0.2 is 120 units in, already red. Plain stretching would put 0.2 at 36 of 180, in
    // the blue.
    const std::tuple<const char*, QPointF, QColor> points[] = {
        {"fitted", {0.05, 0.5}, Qt::red},    {"fitted", {0.5, 0.2}, Qt::white}, {"circle", {0.5, 0.05}, Qt::red},
        {"circle", {0.08, 0.08}, Qt::white}, {"panel", {0.05, 0.5}, Qt::blue},  {"panel", {0.2, 0.2}, Qt::red},
    };
    for (const auto& [name, at, color] : points)
        EXPECT_EQ(ColorOf(name, at), color) << name << ' ' << at.x() << ' ' << at.y();
}

TEST_F(RemotePicture, IdsAndNamesBecomePathsOfTheConfiguration)
{
    nimbo::GameConfigs& configs = NetworkManager::Configs.Edit().Configs.Edit();
    // Id 4 appears twice, and the first entry counts. The blank name of id 5 must lead to no
    // request. The public icons have their own list, where 4 means another file.
    configs.GroupIcons = {nimbo::Icon{.ID = 4, .FileName = "first.png"}, nimbo::Icon{.ID = 4, .FileName = "second.png"},
                          nimbo::Icon{.ID = 5, .FileName = "  "}};
    configs.PublicGroupIcons = {nimbo::Icon{.ID = 4, .FileName = "open.png"}};
    Show(R"(ImageSetter { objectName: "image"; width: 99; height: 99 })");
    auto& image = dynamic_cast<ImageSetter&>(Item("image"));

    const std::pair<std::function<void()>, QString> cases[] = {
        {[&] { image.SetAvatar(standIn.web.Url("/photo.jpg")); }, "/photo.jpg"},
        {[&] { image.SetAvatar(2); }, "/assets/avatars/owl.svg"},
        {[&] { image.SetAvatar(99); }, ""},
        {[&] { image.SetGroupIcon(4); }, "/assets/group-icons/first.png"},
        {[&] { image.SetGroupIcon(5); }, ""},
        {[&] { image.SetPublicGroupIcon(4); }, "/assets/public-group-icons/open.png"},
        {[&] { image.SetSticker("cats", "hi.png"); }, "/assets/stickers/cats/hi.png"},
        {[&] { image.setProperty("zurAvatar", "mole.svg"); }, "/assets/avatars/mole.svg"},
    };
    for (const auto& [name, path] : cases) {
        const qsizetype before = Gets().size();
        name();
        engine.Settle();
        // Only the requests made by this case are compared; an empty path stands for none.
        EXPECT_EQ(Gets().mid(before).join(' '), path);
    }
}

TEST_F(RemotePicture, APlayersPhotoComesBeforeTheAvatarUnlessItIsBlank)
{
    Show(QString(R"(PlayerAvatar { objectName: "photo"; avatarId: 1; photoUrl: "%1" }
                    PlayerAvatar { objectName: "blank"; avatarId: 2; photoUrl: " "; y: 300 }
                    AvatarItemInProfile { objectName: "cell"; avatarId: 2; isVip: true; y: 600 })")
             .arg(standIn.web.Url("/assets/red.png"))
             .toUtf8());

    EXPECT_EQ(ColorOf("photo"), Qt::red);
    EXPECT_TRUE(stage.Property("blank", "ready").toBool());
    // The photo's row never asks for its avatar, and the two rows with avatar 2 share one GET.
    EXPECT_THAT(Gets(), testing::UnorderedElementsAre("/assets/red.png", "/assets/avatars/owl.svg"));
}

} // namespace
