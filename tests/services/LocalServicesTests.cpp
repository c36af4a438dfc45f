/*
 * Exercises the desktop's own services for sound, analytics, reminders and sharing without
 * starting the app. They work on a temporary profile folder, and the test engine moves the time.
 * What they leave behind is then read back: files, shown titles, the clipboard.
 */
#include "driver/TestEngine.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/audio/LocalAudio.h"
#include "platform/reminders/LocalNotificationScheduler.h"
#include "platform/sharing/OtherApps.h"
#include "shell/sound/SoundManager.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtEndian>

#include <gmock/gmock.h>

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Members are built in this order, and the folder takes its path from the profile, so it has to
// stay below it.
struct LocalServices : testing::Test {
    TestEngine engine;
    QTemporaryDir profile;
    Folder folder{profile.path()};
};

} // namespace

TEST_F(LocalServices, EveryClipIsAudibleFarFromClippingAndEndsInSilence)
{
    const QFileInfoList files = QDir(":/assets/sounds").entryInfoList();
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo& info : files) {
        const QByteArray name = info.baseName().toUtf8();
        SCOPED_TRACE(name.constData());
        QFile file(info.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The samples are taken to begin after a 44-byte WAV header, which holds only if the data
        // chunk's name stands at byte 36; hence the assertion. Byte 28 holds the bytes per second:
        // 88200 bytes at 44100 a second would last 2 seconds.
        const QByteArray header = file.read(44);
        const QByteArray samples = file.readAll();

        ASSERT_EQ(header.mid(36, 4), "data");
        const double bytesPerSecond = qFromLittleEndian<quint32>(header.constData() + 28);
        EXPECT_DOUBLE_EQ(AudioClip{name.constData()}.Length().count(), double(samples.size()) / bytesPerSecond);

        double level = 0;
        double peak = 0;
        for (qsizetype at = 0; at < samples.size(); at += 2) {
            // Samples are 16-bit, so 16384 gives 0.5 and is already too loud. After the loop,
            // level still holds the last sample, which may be at most 65 of 32768 to count as
            // silence.
            level = std::abs(qFromLittleEndian<qint16>(samples.constData() + at)) / 32768.0;
            peak = std::max(peak, level);
        }
        EXPECT_GT(peak, 0.05);
        EXPECT_LT(peak, 0.5);
        EXPECT_LT(level, 0.002);
    }
}

TEST_F(LocalServices, EveryClipThatTheAppNamesIsBuiltIn)
{
    using S = SoundManager;
    for (const AudioClip clip :
         {S::backSfx, S::tabSfx, S::startMatchmakingSfx, S::findMatchSfx, S::coinSfx, S::winSfx, S::loseSfx,
          S::clickSfx, S::shopSfx, S::profileSfx, S::receivedMessageSfx, S::groupMessageSfx, S::sendMessageSfx,
          S::coinSink, S::coinSource, S::levelUp, S::achiv})
        EXPECT_GT(clip.Length(), 0s) << clip.name;
}

TEST_F(LocalServices, PlayingWithoutASoundServerWarnsOfNothing)
{
    // The address names a socket that does not exist in the fresh folder. It has to be set before
    // the audio is created.
    qputenv("PULSE_SERVER", qUtf8Printable("unix:" + folder.PathOf("none")));
    const QtMessageHandler former = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { ADD_FAILURE() << qUtf8Printable(text); });
    // Declared before the audio and the voice, so it runs after both are destroyed, and warnings
    // from their destruction count as well.
    const auto restore = qScopeGuard([former] { qInstallMessageHandler(former); });

    LocalAudio audio;
    const auto voice = audio.CreateVoice();
    voice->Play(AudioClip{"music"}, true);
    voice->SetGain(0.5);
    voice->Play(SoundManager::clickSfx, false);
    engine.Settle();
    voice->Stop();
}

TEST_F(LocalServices, AnalyticsWritesALineForEachEventAndKeepsOnlyTheLatest)
{
    LocalAnalytics analytics(folder);
    analytics.Start("1050");
    analytics.SetUserId("7");
    analytics.SendDesign("Two\nlines", 1.5);
    analytics.SendResource({Analytics::Flow::Sink, "Coin", 30, "Game", "Quiz_0"});

    // Trimming removes the last line break, which would otherwise give an empty third element. The
    // break inside the identifier is escaped in the JSON and does not split its line.
    const QByteArrayList lines = folder.Read(LocalAnalytics::File)->trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], R"({"category":"design","context":{"build":"1050","user":"7"},"id":"Two\nlines",)"
                        R"("time":"2026-03-10T12:00:00.000Z","value":1.5})");
    EXPECT_EQ(QJsonDocument::fromJson(lines[1])["flow"].toString(), "sink");

    // About two million characters in all, written so that older records have to give way.
    for (int i = 0; i < 40; ++i)
        analytics.SendError(Analytics::Severity::Error, QString(50'000, 'x') + QString::number(i));
    // A record that could not fit even into an empty file is refused by an exception, and the
    // latest error, x39, must survive that.
    EXPECT_THROW(analytics.SendDesign(QString(LocalAnalytics::FileLimit, 'x'), {}), Failure);

    EXPECT_LE(folder.Read(LocalAnalytics::File)->size(), LocalAnalytics::FileLimit);
    EXPECT_LE(folder.Read(LocalAnalytics::PreviousFile)->size(), LocalAnalytics::FileLimit);
    EXPECT_TRUE(folder.Read(LocalAnalytics::File)->contains("x39"));
}

TEST_F(LocalServices, ANotificationShowsOnceAtItsLatestTimeEvenAfterARestart)
{
    QStringList shown;
    const auto show = [&shown](const QString& title, const QString&, bool) { shown << title; };
    // Counted from here, "first" is due at 10 seconds, its earlier time of 5 being replaced. The
    // scheduler is gone from 11 to 21, so "missed", due at 20, never shows. The new one reads the
    // folder and shows "kept" at 30. At 31 everything is cancelled, and the third scheduler,
    // running to 51, must find nothing left to show at 40.
    std::optional<LocalNotificationScheduler> scheduler(std::in_place, folder, show);
    scheduler->Schedule({.id = 1, .delay = 5s, .title = "replaced"});
    scheduler->Schedule({.id = 1, .delay = 10s, .title = "first"});
    scheduler->Schedule({.id = 2, .delay = 20s, .title = "missed"});
    scheduler->Schedule({.id = 3, .delay = 30s, .title = "kept"});
    scheduler->Schedule({.id = 4, .delay = 40s, .title = "cancelled"});

    engine.Advance(9s);
    EXPECT_THAT(shown, IsEmpty());
    engine.Advance(2s);
    EXPECT_THAT(shown, ElementsAre("first"));

    scheduler.reset();
    engine.Advance(10s);
    scheduler.emplace(folder, show);
    engine.Advance(10s);
    scheduler->CancelAll();
    scheduler.emplace(folder, show);
    engine.Advance(20s);
    EXPECT_THAT(shown, ElementsAre("first", "kept"));
}

TEST_F(LocalServices, ASharedTextGoesToTheClipboard)
{
    // Only the second of the three values reaches the clipboard.
    LocalOtherApps().Share({"Join me", "Code 42", {}});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Code 42");
}
