#include "engine/FrameLoop.h"
#include "engine/FramePump.h"
#include "engine/Random.h"
#include "messages/hub/Configuration.h"
#include "standin/StandIn.h"
#include "standin/families/Company.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QSslKey>

#include <csignal>
#include <iostream>
#include <sys/signalfd.h>

namespace {

using platform::Failure;

// Text that is not a number from 0 to 65535 is refused, so 70000 throws. The options' default of 0
// passes and stands for any free port.
quint16 Port(const QString& text)
{
    bool valid = false;
    const quint16 port = text.toUShort(&valid);
    if (!valid)
        throw Failure(QString("'%1' is not a port").arg(text));
    return port;
}

nimbo::TutorialTypeItem TutorialType(const QString& text)
{
    if (text == "0")
        return nimbo::TutorialTypeItem::Default;
    if (text == "1")
        return nimbo::TutorialTypeItem::AllGameAvailable;
    throw Failure(QString("'%1' is not a tutorial kind: 0 or 1").arg(text));
}

QSslConfiguration ReadTls(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened leaves this empty, so it ends in the same Failure as a file
    // without a certificate or key.
    const QByteArray pem = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();

    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificateChain(QSslCertificate::fromData(pem));
    // The key's algorithm has to be named to read it, so both are tried. The one that does not fit
    // gives a null key and is skipped.
    for (const QSsl::KeyAlgorithm algorithm : {QSsl::Rsa, QSsl::Ec}) {
        if (const QSslKey key(pem, algorithm); !key.isNull())
            tls.setPrivateKey(key);
    }
    if (tls.localCertificate().isNull() || tls.privateKey().isNull())
        throw Failure(QString("Cannot read a certificate and its key from %1").arg(path));
    return tls;
}

void WriteSettings(const QString& path, const QJsonObject& settings)
{
    QSaveFile file(path);
    // The permissions are narrowed to the owner before the content is written. QSaveFile replaces
    // the target only on commit, so a failure part of the way leaves an earlier file as it was.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
        || file.write(QJsonDocument(settings).toJson()) < 0 || !file.commit())
        throw Failure(QString("Cannot write %1: %2").arg(path, file.errorString()));
}

// Being told to stop ends the event loop, so that the state is saved and its folder unlocked.
void QuitOnSignals(QCoreApplication& application)
{
    sigset_t stops;
    sigemptyset(&stops);
    for (const int stop : {SIGHUP, SIGINT, SIGTERM})
        sigaddset(&stops, stop);
    // The signals must be blocked for the descriptor below to receive them. Otherwise their
    // default action would end the process without leaving the event loop. Threads started later
    // inherit this mask, so the call belongs near the start of main.
    sigprocmask(SIG_BLOCK, &stops, nullptr);

    const auto* notifier = new QSocketNotifier(signalfd(-1, &stops, SFD_CLOEXEC), QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, &QCoreApplication::quit);
}

} // namespace

// The try block covers the whole body, so a Failure while reading options or starting up becomes
// one line on the error stream and exit status 1. The locals are already destroyed when the
// handler runs.
int main(int argc, char** argv)
try {
    QCoreApplication application(argc, argv);
    QuitOnSignals(application);

    const QCommandLineOption state("state", "The folder that keeps the accounts (default: keep nothing).", "DIR");
    const QCommandLineOption settings("write-settings", "Where to write the app's --settings file.", "FILE");
    const QCommandLineOption hubPort("hub-port", "The hub's port (default: any free one).", "PORT", "0");
    const QCommandLineOption httpPort("http-port", "The web server's port (default: any free one).", "PORT", "0");
    const QCommandLineOption tutorialType("tutorial-type",
                                          "The first-run tutorial: 0 for one highlighted game, 1 for any game and mode "
                                          "(default: as the configuration says).",
                                          "KIND");
    const QCommandLineOption tls(
        "tls", "Serve the hub and the chat over TLS, with the certificate and key in a PEM file.", "FILE");

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "A stand-in for Pimora's servers, on loopback. It prints a line once it is ready.");
    parser.addHelpOption();
    parser.addOptions({state, settings, hubPort, httpPort, tutorialType, tls});
    // This call itself ends the program for --help and for unknown options. Stray positional
    // arguments are left for the check below.
    parser.process(application);
    if (!parser.positionalArguments().isEmpty())
        throw Failure(QString("Unexpected argument '%1'. See --help.").arg(parser.positionalArguments().constFirst()));

    SystemClock clock;
    Random random;
    FrameLoop loop;
    FramePump pump(loop);
    standin::StandIn standIn({
        .stateFolder = parser.value(state),
        .hubPort = Port(parser.value(hubPort)),
        .httpPort = Port(parser.value(httpPort)),
        .hubTls = parser.isSet(tls) ? std::optional(ReadTls(parser.value(tls))) : std::nullopt,
    });

    standin::ServeCompany(standIn);
    // So that the chat beside a game has something to show to somebody who plays alone.
    standIn.rooms.botsGreet = true;
    // Somebody who tries the app here is new to it, where a test's player knows their way round.
    standin::Account& newcomer = standIn.accounts.newcomer;
    newcomer.TuturialGameEnded = newcomer.PublicGroupTutorialEnded = newcomer.FriendlyMatchTutorialEnded = false;
    // Without the option the configuration's own value stays.
    if (parser.isSet(tutorialType))
        standIn.configs.TutorialType = TutorialType(parser.value(tutorialType));

    if (parser.isSet(settings))
        WriteSettings(parser.value(settings), standIn.settings);
    // The endl flushes the line, so a program reading it through a pipe gets it at once.
    std::cout << "The stand-in is ready: hub " << qPrintable(standIn.hub.Address()) << ", chat "
              << qPrintable(standIn.chat.Address()) << ", web " << qPrintable(standIn.web.Url()) << std::endl;
    return QCoreApplication::exec();
} catch (const Failure& failure) {
    std::cerr << "pimora-standin: " << failure.what() << '\n';
    return 1;
}
