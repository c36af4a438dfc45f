/*
 * Checks how command-line arguments become launch options, and that settings from a file reach the
 * running platform. Files and profiles lie in a temporary folder that goes away with each test.
 * Parse reports a mistake by throwing Failure, while help and version texts come back in printout.
 */
#include "platform/LaunchOptions.h"
#include "platform/LocalPlatform.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace platform;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

class Launch : public testing::Test {
protected:
    // The default profile is looked for below this variable, so the tests stay out of the user's
    // own data.
    Launch() { qputenv("XDG_DATA_HOME", scratch.path().toUtf8()); }

    QString FileWith(const QByteArray& content)
    {
        // The counter gives each file of a test its own name: 1.json, then 2.json.
        const QString name = QString::number(++files) + ".json";
        Folder(scratch.path()).Write(name, content);
        return scratch.filePath(name);
    }

    static LaunchOptions Parse(const QStringList& arguments)
    {
        // The first argument stands for the program's name, as in a real launch, and is not read
        // as an option.
        return LaunchOptions::Parse(QStringList{"pimora"} + arguments);
    }

    QTemporaryDir scratch;
    int files = 0;
};

TEST_F(Launch, TheSettingsFileOverridesOnlyWhatItNames)
{
    // Read before the platform starts with its overrides, to have the built-in value to compare
    // with. The key "Unheard" must not stop the launch.
    const QString builtInAddress = Settings().GetString("DefaultServerAddress");
    const auto options = Parse({"--settings", FileWith(R"({"AppServers": ["http://a", "http://b"], "Unheard": 1})"),
                                "--profile", scratch.filePath("a/b")});

    const LocalPlatform running(options.profilePath, options.settingOverrides);

    EXPECT_EQ(Settings::Instance->GetStringList("AppServers"), QStringList({"http://a", "http://b"}));
    EXPECT_EQ(Settings::Instance->GetString("DefaultServerAddress"), builtInAddress);
    EXPECT_EQ(DataFolder::Instance->Path(), scratch.filePath("a/b/data"));
}

TEST_F(Launch, HelpAndVersionLeaveTheDefaultProfileUnmade)
{
    EXPECT_THAT(Parse({"--help"}).printout.toStdString(),
                AllOf(HasSubstr("--settings FILE"), HasSubstr("--profile DIR")));
    EXPECT_THAT(Parse({"--version"}).printout.toStdString(), testing::MatchesRegex("Pimora [0-9.]+\n"));
    // Asking for help or the version must not create the folder that a launch without arguments
    // would use.
    EXPECT_FALSE(QFile::exists(scratch.filePath("pimora")));

    EXPECT_EQ(Parse({}).profilePath, scratch.filePath("pimora"));
    EXPECT_TRUE(Parse({}).printout.isEmpty());
}

TEST_F(Launch, EachMistakeGetsOneLineThatNamesIt)
{
    // The "/below" case puts the profile under a regular file, where no folder can be made. The
    // list cases cover both a text in place of a list and a list that holds a number.
    const std::pair<QStringList, const char*> mistakes[] = {
        {{"--colour"}, "colour"},
        {{"stray"}, "stray"},
        {{"--push", "place=1"}, "JSON object of texts"},
        {{"--push", R"({"place": 1})"}, "JSON object of texts"},
        {{"--profile"}, "Missing value"},
        {{"--profile", ""}, "Missing value"},
        {{"--profile", FileWith("") + "/below"}, "cannot write to the profile folder"},
        {{"--settings", scratch.filePath("absent.json")}, "absent.json"},
        {{"--settings", FileWith("{")}, "is not JSON"},
        {{"--settings", FileWith("[]")}, "must hold a JSON object"},
        {{"--settings", FileWith(R"({"AppServers": "http://a"})")}, "must be a list of texts"},
        {{"--settings", FileWith(R"({"AppServers": [1]})")}, "must be a list of texts"},
        {{"--settings", FileWith(R"({"DefaultServerAddress": null})")}, "must be a text"},
    };
    for (const auto& mistake : mistakes) {
        // The message must contain the given words and stay on one line.
        EXPECT_THAT([&] { Parse(mistake.first); },
                    testing::ThrowsMessage<Failure>(AllOf(HasSubstr(mistake.second), Not(HasSubstr("\n")))));
    }
}

} // namespace
