// How long a reply waits between its socket and its callback: from the moment that the network thread is told of the
// reply's last bytes to the moment that the request's callback runs on the main thread.

#include "Samples.h"
#include "Tour.h"
#include "chat/connection/ChatConnection.h"
#include "messages/hub/Rooms.h"
#include "shell/UI_Manager.h"
#include "shell/requests/Request.h"
#include "transport/session/NetworkManager.h"

#include <QAbstractSocket>
#include <QtCore/private/qmetaobject_p.h>
#include <QtCore/private/qobject_p.h>

#include <atomic>

namespace bench {
namespace {

constexpr int Replies = 100;
constexpr int PageGameId = 2;
constexpr Seconds BetweenReplies = 0.01s;

const int ReadyReadSignal = QMetaObjectPrivate::signalIndex(QMetaMethod::fromSignal(&QIODevice::readyRead));

// When a socket last said that it had bytes to read, on the clock of ReadClock, in ms. Each reply here is the only
// message in flight, so its last chunk is the last one read before its callback.
std::atomic<double> lastChunkRead = 0;

void OnSignal(QObject* sender, int signal, void**)
{
    if (signal == ReadyReadSignal && qobject_cast<QAbstractSocket*>(sender))
        lastChunkRead.store(ReadClock().count(), std::memory_order_relaxed);
}

QSignalSpyCallbackSet spies{.signal_begin_callback = OnSignal,
                            .slot_begin_callback = nullptr,
                            .signal_end_callback = nullptr,
                            .slot_end_callback = nullptr};

// Each request is sent once the last has been answered, and each span is reported.
Routine TimeReplies(const QByteArray& name, const std::function<void(std::function<void()>)>& ask)
{
    for (int reply = 0; reply < Replies; ++reply) {
        std::optional<double> answered;
        ask([&answered] { answered = ReadClock().count(); });
        while (!answered)
            co_await NextFrame();
        Report(name, *answered - lastChunkRead.load(std::memory_order_relaxed));
        co_await Wait(BetweenReplies);
    }
}

} // namespace

Routine TimeReplies()
{
    qt_register_signal_spy_callbacks(&spies);
    // As a screen asks the hub for something.
    co_await TimeReplies(sample::HubReply, [](std::function<void()> answered) {
        Request(UI_Manager::Instance, NetworkManager::GetRoomCreationConfig, PageGameId)
            .Then([answered = std::move(answered)](const nimbo::GetRoomCreationConfigRes&) { answered(); });
    });
    co_await TimeReplies(sample::ChatReply, [](std::function<void()> answered) {
        ChatConnection::Instance->SendPing(
            {ChatConnection::Instance,
             [answered = std::move(answered)](const Record<nimbo::ChatPingRes>&) { answered(); }});
    });
    qt_register_signal_spy_callbacks(nullptr);
}

} // namespace bench
