// The process that the kill test ends: it stores a new generation of every kind of saved value, over and over, through
// the app's own storage, and prints each generation's number once all of it is stored.
//
//     kill_saver PROFILE FIRST [PICTURE...]      PICTURE: a name in the picture cache

#include "Generations.h"
#include "messages/hub/Players.h"
#include "platform/LocalPlatform.h"
#include "shell/pictures/PictureCache.h"
#include "transport/storage/DataPersistanceUtility.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    if (arguments.size() < 2) {
        std::fputs("usage: kill_saver PROFILE FIRST [PICTURE...]\n", stderr);
        return 2;
    }
    const platform::LocalPlatform device(arguments.takeFirst(), {},
                                         {.lifecycle = std::make_unique<platform::Lifecycle>()});
    using namespace generations;
    std::puts("ready");
    std::fflush(stdout);
    // A failure ends the saver by itself, which the test tells from a kill.
    try {
        for (int g = arguments.takeFirst().toInt();; ++g) {
            platform::Preferences::Instance->SetInt(NumberKey, g);
            platform::Preferences::Instance->SetString(TextKey, TextOf(g));
            if (!platform::Preferences::Instance->Save())
                return 1;

            auto player
                = DataPersistanceUtility::LoadDataFromPreferences<Record<nimbo::LongerUserInfo>>(PlayerRecordKey);
            player.Edit().ProfileEditCount = g;
            player.Edit().Bio = TextOf(g);
            DataPersistanceUtility::SaveDataToPreferences(player, PlayerRecordKey);

            DataPersistanceUtility::SaveData(TextOf(g), EncipheredFile, true);
            DataPersistanceUtility::SaveData(TextOf(g), PlainFile, false);
            for (const QString& picture : arguments)
                PictureCache::Store(picture, PictureOf(g));

            std::printf("%d\n", g);
            std::fflush(stdout);
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "kill_saver: %s\n", failure.what());
        return 1;
    }
}
