/*
 * Turns the arguments into LaunchOptions, or throws Failure with a line for the user. Unknown
 * options and stray arguments are refused first, then help and version return early, and only
 * after that is the settings file read or the profile folder tried. So --help works even when the
 * profile cannot be used.
 */
#include "platform/LaunchOptions.h"

#include "platform/Profile.h"
#include "platform/Settings.h"

#include <QCommandLineParser>
#include <QJsonDocument>

namespace platform {
namespace {

// The parser's own text cannot name the program before there is an application object.
QString HelpText(const QList<QCommandLineOption>& options)
{
    constexpr int DescriptionColumn = 22;
    QString text = "Usage: pimora [options]\nA hub of small multiplayer games.\n\nOptions:\n";
    for (const QCommandLineOption& option : options) {
        // The last name is the long one, so {"h", "help"} is listed as --help. The longest usage,
        // "  --test-cdn-images ", takes 20 of the 22 columns; one over 22 would not be cut and
        // would push its description out of line.
        const QString usage = QString("  --%1 %2").arg(option.names().constLast(), option.valueName());
        text += usage.leftJustified(DescriptionColumn) + option.description() + '\n';
    }
    return text;
}

PushMessage ReadTappedPush(const QString& text)
{
    const auto document = QJsonDocument::fromJson(text.toUtf8());
    const QJsonObject data = document.object();
    // {"place":"5"} passes and {"place":5} does not. Malformed text gives a null document, which
    // isObject refuses.
    if (!document.isObject() || !std::all_of(data.begin(), data.end(), [](auto value) { return value.isString(); }))
        throw Failure("The value of '--push' must be a JSON object of texts. See --help.");
    PushMessage tapped = PushMessage::FromJson({{"data", data}});
    tapped.tapped = true;
    return tapped;
}

} // namespace

LaunchOptions LaunchOptions::Parse(const QStringList& arguments)
{
    const QCommandLineOption settings("settings", "A JSON object that overrides the build's settings by name.", "FILE");
    const QCommandLineOption profile(
        "profile", QString("The folder that holds one player's device (default: %1).").arg(Profile::DefaultPath()),
        "DIR", Profile::DefaultPath());
    const QCommandLineOption push("push", R"(Start as by a tap on a push message with this data: {"place":"5"}.)",
                                  "JSON");
    const QCommandLineOption testCdnImages("test-cdn-images", "For developers: show a test server's room cards.");
    const QCommandLineOption pageTest("page-test", "For developers: load a game page and show what it says.");
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption version("version", "Show the version.");
    const QList options{settings, profile, push, testCdnImages, pageTest, help, version};

    QCommandLineParser parser;
    parser.addOptions(options);
    // Unlike process, parse only reports an error; it neither ends the program nor needs an
    // application object.
    if (!parser.parse(arguments))
        throw Failure(parser.errorText() + " See --help.");
    if (!parser.positionalArguments().isEmpty())
        throw Failure(QString("Unexpected argument '%1'. See --help.").arg(parser.positionalArguments().constFirst()));

    if (parser.isSet(help))
        return {.printout = HelpText(options)};
    if (parser.isSet(version))
        return {.printout = "Pimora " PIMORA_VERSION "\n"};

    // "--profile=" parses without error, but an empty path would make the current folder the
    // profile.
    for (const QCommandLineOption& option : {settings, profile}) {
        if (parser.isSet(option) && parser.value(option).isEmpty())
            throw Failure(QString("Missing value after '--%1'. See --help.").arg(option.names().constLast()));
    }

    LaunchOptions launch;
    if (parser.isSet(settings))
        launch.settingOverrides = Settings::ReadOverrides(parser.value(settings));
    if (parser.isSet(push))
        launch.tappedPush = ReadTappedPush(parser.value(push));
    // Set after the file was read, so the flag wins over the same name in it.
    if (parser.isSet(testCdnImages))
        launch.settingOverrides["TestCdnImages"] = true;
    if (parser.isSet(pageTest))
        launch.settingOverrides["PageTest"] = true;
    // Making a Profile creates the folder and tries a write, so an unusable one fails here. The
    // path kept is absolute.
    launch.profilePath = Profile(parser.value(profile)).Root().Path();
    return launch;
}

} // namespace platform
