#include "driver/TestEngine.h"
#include "platform/Profile.h"
#include "standin/StandIn.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Program : public QProcess {
public:
    Program(const QString& name, const QStringList& arguments)
    {
        setProcessChannelMode(ForwardedErrorChannel);
        start(PIMORA_BIN_DIR "/" + name, arguments);
    }
    ~Program() override { Stop(); }

    void Stop()
    {
        terminate();
        waitForFinished();
    }
};

TEST(Programs, TheAppReachesTheMainSceneAgainstTheStandIn)
{
    TestEngine engine;
    const QTemporaryDir folder;
    const QString settings = folder.filePath("settings.json");
    const platform::Folder profile(folder.filePath("profile"));

    Program servers("pimora-standin", {"--write-settings", settings});
    ASSERT_TRUE(engine.WaitInRealTime([&] { return servers.canReadLine(); }));
    const quint16 hubPort = QRegularExpression(R"(hub \S+:(\d+))").match(servers.readLine()).captured(1).toUShort();

    // The app keeps the player's record when the configuration has arrived.
    const Program app("pimora", {"--settings", settings, "--profile", profile.Path()});
    ASSERT_TRUE(engine.WaitInRealTime(
        [&] { return profile.Read(platform::Profile::PreferencesFile).value_or("").contains("\"ud2\""); }));

    // A forced update stops the loading scene, and only the main scene signs in regardless. So the hub comes back
    // demanding one, and sees which scene the app is in.
    servers.Stop();
    standin::StandIn successor({.hubPort = hubPort});
    successor.version.Result = nimbo::VersionCheckResults::ForceUpdate;
    EXPECT_TRUE(engine.WaitInRealTime([&] { return !successor.hub.Received<nimbo::GetGameConfigsReq>().empty(); }));
    EXPECT_EQ(app.state(), QProcess::Running);
}

} // namespace
