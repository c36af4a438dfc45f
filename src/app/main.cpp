/*
 * Starts the process: reads the launch options, builds the objects that the app runs on, and stays
 * in Qt's event loop until it ends. A platform failure on the way becomes a line on stderr and a
 * failing exit code.
 */
#include "app/Application.h"
#include "engine/FrameLoop.h"
#include "engine/FramePump.h"
#include "engine/Random.h"
#include "platform/LaunchOptions.h"
#include "platform/LocalPlatform.h"
#include "platform/Memory.h"
#include "platform/push/MailboxPushMessaging.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

int Run(int argc, char** argv)
{
    // Copied before QGuiApplication exists, since that removes the arguments it recognises from
    // argv.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    const auto options = platform::LaunchOptions::Parse(arguments);
    // Text to print ends the run here, before a window system is needed.
    if (!options.printout.isEmpty()) {
        std::puts(qUtf8Printable(options.printout.trimmed()));
        return EXIT_SUCCESS;
    }

    platform::KeepFewHeaps();
    // The browser is loaded much later, but can share its pictures with the window only if this is said now.
    QGuiApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The order of these locals matters: they are destroyed in reverse, so the application goes
    // first, while the platform, the pump, the loop and Qt still exist.
    const QGuiApplication qt(argc, argv);
    const SystemClock clock;
    Random random;
    FrameLoop loop;
    const FramePump pump(loop);
    const platform::LocalPlatform platform(
        options.profilePath, options.settingOverrides,
        {.pushMessaging = std::make_unique<platform::MailboxPushMessaging>(options.tappedPush)});
    const Application application;
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const platform::Failure& failure) {
        std::fprintf(stderr, "pimora: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
