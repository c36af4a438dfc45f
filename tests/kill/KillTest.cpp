#include "Generations.h"
#include "appdriver/AppTest.h"
#include "messages/hub/Players.h"
#include "platform/LocalPlatform.h"
#include "shell/pictures/PictureCache.h"
#include "transport/session/NetworkManager.h"
#include "transport/storage/DataPersistanceUtility.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <csignal>
#include <iostream>
#include <map>
#include <random>
#include <thread>

using namespace generations;

namespace {

// PIMORA_KILLS sets how often the saver is killed, PIMORA_KILL_SEED the moments.
int Setting(const char* name, int fallback)
{
    bool isNumber = false;
    const int value = qEnvironmentVariableIntValue(name, &isNumber);
    return isNumber ? value : fallback;
}

const QByteArray Absent = "(absent)";
const QByteArray NotWhole = "(not whole)";

// Every value that the saver writes, as it reads on the device now.
struct Stored {
    std::map<QString, QByteArray> values;
    int playerId = 0;
};

// What generation g wrote under each name.
std::map<QString, QByteArray> Generation(int g, const QStringList& pictures)
{
    std::map<QString, QByteArray> values{
        {NumberKey, QByteArray::number(g)},
        {TextKey, TextOf(g).toUtf8()},
        {PlayerRecordKey, QByteArray::number(g) + ':' + TextOf(g).toUtf8()},
        {EncipheredFile, TextOf(g).toUtf8()},
        {PlainFile, TextOf(g).toUtf8()},
    };
    for (const QString& picture : pictures)
        values[picture] = PictureOf(g);
    return values;
}

struct Killed : AppTest {
    // Through the app's own storage, as its next start would find it.
    Stored Read(const QStringList& pictures) const
    {
        const platform::LocalPlatform device(app.ProfilePath(), {},
                                             {.lifecycle = std::make_unique<platform::Lifecycle>()});
        const auto& preferences = *platform::Preferences::Instance;
        Stored stored;
        const auto text = [](const QString& value) { return value.isNull() ? Absent : value.toUtf8(); };
        stored.values[NumberKey]
            = preferences.HasKey(NumberKey) ? QByteArray::number(preferences.GetInt(NumberKey)) : Absent;
        stored.values[TextKey] = preferences.HasKey(TextKey) ? preferences.GetString(TextKey).toUtf8() : Absent;
        const auto player
            = DataPersistanceUtility::LoadDataFromPreferences<Record<nimbo::LongerUserInfo>>(PlayerRecordKey);
        stored.playerId = player ? player->ID : 0;
        stored.values[PlayerRecordKey]
            = player ? QByteArray::number(player->ProfileEditCount) + ':' + player->Bio.toUtf8() : Absent;
        stored.values[EncipheredFile] = text(DataPersistanceUtility::LoadData<Text>(EncipheredFile, true));
        stored.values[PlainFile] = text(DataPersistanceUtility::LoadData<Text>(PlainFile, false));
        for (const QString& picture : pictures)
            stored.values[picture]
                = PictureCache::IsWhole(picture) ? PictureCache::Folder().Read(picture).value_or(Absent) : NotWhole;
        return stored;
    }

    // Starts the saver at generation `first`, lets it finish `whole` generations, kills it at `within` (0 to 1) of the
    // next one, and gives the last generation it finished. A generation's length is measured as the saver runs, so that
    // the kills land inside generations however fast the machine writes.
    std::optional<int> SaveAndKill(int first, int whole, double within, const QStringList& pictures)
    {
        QProcess saver;
        saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        saver.start(KILL_SAVER, QStringList{app.ProfilePath(), QString::number(first)} + pictures);
        QByteArray output;
        QElapsedTimer sinceLine;
        // Until `lines` whole lines have come, timing the last of them.
        const auto await = [&](int lines) {
            while (output.count('\n') < lines) {
                if (!saver.waitForReadyRead(30'000))
                    throw std::runtime_error("the saver ended or hung before its generation " + std::to_string(lines));
                const qsizetype before = output.count('\n');
                output += saver.readAllStandardOutput();
                if (output.count('\n') == lines && before < lines && lines > 1)
                    generation = std::chrono::microseconds(sinceLine.nsecsElapsed() / 1000);
                if (output.count('\n') > before)
                    sinceLine.start();
            }
        };
        await(1);
        EXPECT_TRUE(output.startsWith("ready\n"));
        await(1 + whole);
        std::this_thread::sleep_for(std::chrono::microseconds(std::int64_t(within * double(generation.count()))));
        ::kill(pid_t(saver.processId()), SIGKILL);
        saver.waitForFinished();
        EXPECT_EQ(saver.exitStatus(), QProcess::CrashExit) << "the saver ended before it was killed";
        output += saver.readAllStandardOutput();
        const QList<QByteArray> lines = output.split('\n');
        // A line cut short by the kill has no end, so the one before the last is whole; the first is "ready".
        if (lines.size() < 3)
            return std::nullopt;
        return lines[lines.size() - 2].toInt();
    }

    // How long the saver took for its latest generation that was timed: before any, a guess.
    std::chrono::microseconds generation{50'000};
};

TEST_F(Killed, EveryStoredValueReadsAsItsOldOrNewValueAndTheAppGoesOn)
{
    EnterMainScene();
    engine.Settle();
    const QString device = app.DeviceId();
    const int playerId = NetworkManager::ActiveUser->ID;
    const QStringList pictures = QDir(PictureCache::Folder().Path()).entryList(QDir::Files);
    ASSERT_FALSE(pictures.isEmpty()) << "the lobby keeps no picture";
    app.Stop();

    const auto seed = unsigned(Setting("PIMORA_KILL_SEED", int(std::random_device()() >> 1)));
    std::cout << "Kill seed " << seed << std::endl;
    std::mt19937 random(seed);
    const int kills = Setting("PIMORA_KILLS", 20);
    int finished = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        SCOPED_TRACE(QString("kill %1 of %2, seed %3").arg(kill).arg(kills).arg(seed).toStdString());
        const Stored before = Read(pictures);
        const int first = kill * 1'000'000;
        const int whole = int(random() % 3);
        const auto last = SaveAndKill(first, whole, std::uniform_real_distribution(0.0, 1.0)(random), pictures);
        finished += last.has_value();

        const Stored after = Read(pictures);
        EXPECT_EQ(after.playerId, playerId);
        const auto older = last ? Generation(*last, pictures) : before.values;
        const auto newer = Generation(last ? *last + 1 : first, pictures);
        for (const auto& [name, value] : after.values) {
            const bool isPicture = pictures.contains(name);
            EXPECT_TRUE(value == older.at(name) || value == newer.at(name) || (isPicture && value == NotWhole))
                << name.toStdString() << " reads as " << value.left(60).toStdString() << " after generation "
                << (last ? *last : first - 1);
        }

        ASSERT_NO_THROW(EnterMainScene());
        engine.Settle();
        EXPECT_EQ(app.DeviceId(), device);
        EXPECT_EQ(NetworkManager::ActiveUser->ID, playerId);
        for (const QString& picture : pictures)
            EXPECT_TRUE(PictureCache::IsWhole(picture)) << "a torn picture was not fetched again";
        app.Stop();
        if (HasFailure())
            break;
    }
    // Else every kill came within the first generation, and no new value was ever whole.
    EXPECT_GT(finished, 0);
}

} // namespace
