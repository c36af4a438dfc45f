#include "Storm.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <QFile>

#include <csignal>
#include <iostream>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

StormPlan plan;
QString reachedFile; // where --reached writes the windows that the run reached, and those it did not

void PrintLastSteps()
{
    std::cerr << "\nStorm of seed " << plan.seed << " broke off. Its last steps:\n";
    for (const QString& step : LastStormSteps(50))
        std::cerr << "  " << step.toStdString() << '\n';
    std::cerr.flush();
}

void OnFatalSignal(int signal)
{
    PrintLastSteps();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

TEST(Storm, Plays)
{
    std::cout << "Storm of seed " << plan.seed << ", " << plan.steps << " steps" << std::endl;
    const StormReport report = RunStorm(plan);

    std::cout << "Steps taken: " << report.stepsTaken << '\n';
    if (qEnvironmentVariableIsSet("PIMORA_STORM_VERBOSE")) {
        for (const QString& step : report.steps)
            std::cout << "  " << step.toStdString() << '\n';
    }
    std::cout << "Screens reached (" << report.screens.size() << "):";
    for (const QString& screen : report.screens)
        std::cout << ' ' << screen.toStdString();
    std::cout << std::endl;

    // What a player can reach, and what this run did not.
    const std::set<QString> windows = AppWindows();
    QStringList reached, missed;
    for (const QString& window : windows)
        (report.windows.contains(window) ? reached : missed) << window;
    std::cout << "Windows reached (" << reached.size() << " of " << windows.size()
              << "): " << reached.join(' ').toStdString() << '\n';
    std::cout << "Windows never reached (" << missed.size() << "): " << missed.join(' ').toStdString() << '\n';
    std::cout << "Steps begun on each window or bare scene:";
    for (const auto& [screen, steps] : report.stepsOn)
        std::cout << ' ' << screen.toStdString() << ' ' << steps;
    std::cout << std::endl;
    if (!reachedFile.isEmpty()) {
        QFile file(reachedFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            ADD_FAILURE() << "Cannot write " << reachedFile.toStdString();
        for (const QString& window : reached)
            file.write(("reached " + window + '\n').toUtf8());
        for (const QString& window : missed)
            file.write(("missed " + window + '\n').toUtf8());
        for (const auto& [screen, steps] : report.stepsOn)
            file.write(QString("steps %1 %2\n").arg(screen).arg(steps).toUtf8());
    }

    for (const QString& failure : report.failures)
        ADD_FAILURE() << failure.toStdString();
    if (HasFailure()) {
        std::cout << "The app's last lines:\n";
        for (const QString& line : report.logTail)
            std::cout << "  | " << line.toStdString() << '\n';
        std::cout << "Seed " << plan.seed << " failed. Its last 50 steps:\n";
        for (const QString& step : report.steps.mid(std::max<qsizetype>(0, report.steps.size() - 50)))
            std::cout << "  " << step.toStdString() << '\n';
        std::cout << "Replay with: scripts/storm --seed " << plan.seed << " --steps " << plan.steps << std::endl;
    }
}

} // namespace

// pimora-storm [--seed S] [--steps N] [--reached FILE] [gtest flags]
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_NO_GLIB", "1");
    // A home of the run's own, empty, and the working folder too, where the gallery's file chooser looks: no other
    // program's files show in a run, nor change while it looks, and Qt's caches stay apart from those of the runs
    // alongside.
    const QDir startFolder = QDir::current();
    const QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QDir::setCurrent(home.path());
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(folder);

    testing::InitGoogleTest(&argc, argv);
    for (int index = 1; index + 1 < argc; ++index) {
        const std::string_view flag = argv[index];
        if (flag == "--seed")
            plan.seed = static_cast<quint32>(std::stoul(argv[++index]));
        else if (flag == "--steps")
            plan.steps = std::stoi(argv[++index]);
        else if (flag == "--reached") // from the folder that the run started in, not the run's own
            reachedFile = startFolder.absoluteFilePath(QString::fromLocal8Bit(argv[++index]));
    }

    std::signal(SIGSEGV, OnFatalSignal);
    std::signal(SIGABRT, OnFatalSignal);
    std::signal(SIGBUS, OnFatalSignal);
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(PrintLastSteps);
#endif

    QGuiApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
