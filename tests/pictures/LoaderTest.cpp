/*
 * Follows a picture from its URL through the download and the disk cache to the pixels of an item.
 * Loader builds a request whose actions write their names into steps, so a test can check both
 * which of them ran and in what order. The content server counts the GETs, which tells a picture
 * served from disk from one fetched again. ColorOf lets the engine settle before it looks, so a
 * test that reads steps without it has to settle by itself.
 */
#include "PictureFixture.h"
#include "shell/pictures/ImageAssetManager.h"
#include "shell/pictures/PictureCache.h"

#include <QCryptographicHash>
#include <QDirIterator>

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

struct Loader : PictureFixture {
    Loader()
    {
        Show(R"(PictureItem { objectName: "a"; width: 300; height: 300 }
                PictureItem { objectName: "b"; y: 400; width: 300; height: 300; opacity: 0.8 })");
    }

    // Gives back the request before it is started, so a test can still add an action or change the
    // fade before calling start(). The fade time of zero makes the picture appear at once unless a
    // test sets another.
    ImageAssetManager& Load(const QString& url, PictureItem* item)
    {
        return ImageAssetManager::get()
            .load(url)
            .into(item)
            .setFadeTime(0s)
            .withDownloadedAction([this] { steps << "downloaded"; })
            .withLoadedAction([this] { steps << "loaded"; })
            .withErrorAction([this](const QString& message) { steps << message; })
            .withEndAction([this] { steps << "end"; });
    }

    const QString red = standIn.web.Url("/assets/red.png");
    QStringList steps;
};

TEST_F(Loader, TwoRequestsMakeOneGetAndTheFileServesLaterOnes)
{
    for (PictureItem* item : {&Item("a"), &Item("b")})
        Load(red, item).start();

    EXPECT_EQ(ColorOf("a"), Qt::red);
    EXPECT_TRUE(Item("b").IsReady());
    EXPECT_EQ(steps.count("end"), 2);
    // The file is named by the MD5 of the whole URL in upper-case hex, without an extension. Two
    // requests for one URL therefore share one file.
    EXPECT_THAT(CachedFiles(),
                ElementsAre(QCryptographicHash::hash(red.toUtf8(), QCryptographicHash::Md5).toHex().toUpper()));

    steps.clear();
    Load(red, &Item("a")).withDownloadProgressChangedAction([&](int part) { steps << QString::number(part); }).start();
    engine.Settle();
    // A picture from the cache still reports "downloaded" and full progress before it loads,
    // although no second GET is made.
    EXPECT_THAT(steps, ElementsAre("downloaded", "100", "loaded", "end"));
    EXPECT_THAT(Gets(), ElementsAre("/assets/red.png"));
}

TEST_F(Loader, ARequestThatCannotStartSaysWhyAndEnds)
{
    // Each case lacks one thing: a URL, a complete URL, or a target. The reason comes first, "end"
    // still follows, and the server is never asked.
    const std::tuple<QString, PictureItem*, QString> cases[] = {
        {"", &Item("a"), "Url has not been set. Use 'load' funtion to set image url."},
        {"assets/red.png", &Item("a"), "Url is not correct."},
        {red, nullptr, "Target has not been set. Use 'into' function to set target component."},
    };
    for (const auto& [url, item, message] : cases) {
        steps.clear();
        Load(url, item).start();
        engine.Settle();
        EXPECT_THAT(steps, ElementsAre(message, "end"));
    }
    EXPECT_TRUE(Gets().isEmpty());
}

TEST_F(Loader, AFailedDownloadKeepsNothingAndCanBeTriedAgainFromItsOwnAction)
{
    standIn.web.Fail("/assets/red.png", 404);
    PictureItem* a = &Item("a");
    PictureItem* b = &Item("b");
    Load(red, a)
        .withEndAction([&] {
            EXPECT_TRUE(CachedFiles().isEmpty());
            standIn.web.Restore("/assets/red.png");
            // The new request starts while the failed one is still running its end action, so the
            // loader must allow being called from there.
            Load(red, a).start();
        })
        .start();
    Load(red, b).setErrorPlaceholder(":/assets/art/avatar.svg").start();

    EXPECT_EQ(ColorOf("a"), Qt::red);
    EXPECT_EQ(steps.count("Loading image file has been failed."), 2);
    EXPECT_TRUE(Item("b").IsReady());
    // Both items shared the first, failed GET, and the second is the retry for "a". Item "b" does
    // not retry and stays on its error placeholder.
    EXPECT_EQ(Gets().size(), 2);
}

TEST_F(Loader, PersianNamesOfOneLengthGetAFileEach)
{
    // Both names have three letters. If the cache name kept only their number, the second URL
    // would find the first one's file and show red for yellow.
    Serve("/assets/سیب.png", Qt::red);
    Serve("/assets/موز.png", Qt::yellow);
    for (const auto& [name, color] : {std::pair("سیب", Qt::red), std::pair("موز", Qt::yellow)}) {
        Load(standIn.web.Url("/assets/") + name + ".png", &Item("a")).start();
        EXPECT_EQ(ColorOf("a"), color);
    }

    ImageAssetManager::ClearCache(standIn.web.Url("/assets/سیب.png"));
    EXPECT_EQ(CachedFiles().size(), 1);
}

// A picture's name comes from a server, which may make it climb out of its folder: on the server, never on the device.
TEST_F(Loader, APictureNamedToClimbOutOfItsFolderIsKeptInTheCacheAllTheSame)
{
    // The search starts one level above the data folder and goes through all subfolders, so a file
    // written beside the cache would be noticed too.
    const QDir profile(platform::DataFolder::Instance->Path() + "/..");
    const auto filesOfProfile = [&] {
        QStringList files;
        for (QDirIterator file(profile.absolutePath(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
            files << profile.relativeFilePath(file.next());
        return files;
    };
    const QStringList before = filesOfProfile();
    Serve("/x.png", Qt::red);

    // Two of the four steps up already reach the server's root and the others have nowhere to go,
    // so the request is for "/x.png".
    Load(standIn.web.Url("/assets/avatars/../../../../x.png"), &Item("a")).start();

    EXPECT_EQ(ColorOf("a"), Qt::red);
    EXPECT_THAT(Gets(), ElementsAre("/x.png"));
    QStringList added = filesOfProfile();
    added.removeIf([&](const QString& file) { return before.contains(file); });
    ASSERT_EQ(CachedFiles().size(), 1);
    // The picture, and the record of its length that tells a whole one from a torn one.
    const QString name = CachedFiles().first();
    EXPECT_THAT(added,
                UnorderedElementsAre("data/ImageAssetManager/" + name, "data/ImageAssetManager/lengths/" + name));
}

TEST_F(Loader, AClearedCacheGivesTheServersNewPicture)
{
    Load(red, &Item("a")).start();
    engine.Settle();
    Serve("/assets/red.png", Qt::green);

    // Without this call the second load would be served from the file and would show red again.
    ImageAssetManager::ClearAllCachedFiles();
    Load(red, &Item("a")).start();

    EXPECT_EQ(ColorOf("a"), Qt::green);
}

// As a picture cut short by a failing disk, or one whose length was never recorded because the app was killed between
// the two writes.
TEST_F(Loader, APictureThatIsNotWholeIsFetchedAgainAndNeverShown)
{
    // Each damage is paired with the colour the server gives afterwards, so the colour on screen
    // tells a new picture from the damaged one.
    const std::pair<QColor, std::function<void(const QString& name)>> damages[] = {
        {Qt::green,
         [](const QString& name) {
             QFile picture(PictureCache::Folder().PathOf(name));
             ASSERT_TRUE(picture.open(QIODevice::ReadWrite));
             picture.resize(picture.size() / 2);
         }},
        {Qt::yellow, [](const QString& name) { PictureCache::Folder().Subfolder("lengths").Remove(name); }},
    };
    for (const auto& [color, damage] : damages) {
        ImageAssetManager::ClearAllCachedFiles();
        Serve("/assets/red.png", Qt::red);
        Load(red, &Item("a")).start();
        engine.Settle();
        Serve("/assets/red.png", color);
        damage(PictureCache::NameOf(red));
        // Counted anew in each round, because the server's list of requests grows over both.
        const auto gets = Gets().size();

        Load(red, &Item("a")).start();

        EXPECT_EQ(ColorOf("a"), color);
        EXPECT_EQ(Gets().size(), gets + 1);
        EXPECT_TRUE(PictureCache::IsWhole(PictureCache::NameOf(red)));
    }
}

TEST_F(Loader, APictureThatIsNotKeptStillShowsOnceItsItemHasASize)
{
    PictureItem& item = Item("a");
    // At a width of 0 there is nothing to draw, and without a cached file the picture must still
    // appear once the width is set.
    item.setWidth(0);
    Load(red, &item).setCached(false).start();
    engine.Settle();
    EXPECT_TRUE(CachedFiles().isEmpty());

    item.setWidth(300);
    EXPECT_EQ(ColorOf("a"), Qt::red);
}

TEST_F(Loader, FadesBackToTheFormerOpacity)
{
    Load(red, &Item("b")).setFadeTime(1s).start();
    engine.Advance(0.5s);
    // The item starts at an opacity of 0.8, so halfway through the fade it stands near 0.4. It
    // must end at 0.8 and not at 1, and "loaded" waits for that end.
    EXPECT_NEAR(Item("b").opacity(), 0.4, 0.03);
    EXPECT_FALSE(steps.contains("loaded"));

    engine.Advance(0.6s);
    EXPECT_DOUBLE_EQ(Item("b").opacity(), 0.8);
    EXPECT_TRUE(steps.contains("end"));
}

TEST_F(Loader, EndsEvenWhenItsItemHasGone)
{
    Load(red, &Item("a")).setFadeTime(1s).start();
    // Showing an empty stage removes the item while its request is under way; the actions must
    // still run to the end.
    Show("");

    EXPECT_THAT(steps, ElementsAre("downloaded", "loaded", "end"));
}

} // namespace
