#include "Samples.h"
#include "Tour.h"
#include "chat/connection/ChatConnection.h"
#include "transport/session/NetworkManager.h"
#include "ui/stage/Stage.h"

namespace bench {

// From the very moment of hiding, while the mascot is in flight, and for long enough to refresh the tables once. Both
// the hub and the chat server stay connected.
Routine StayHidden()
{
    constexpr Seconds Span = 5s;

    Stage::Instance->Window().hide();
    const Milliseconds since = ReadClock();
    const Milliseconds usedBefore = ReadClock(CLOCK_PROCESS_CPUTIME_ID);
    co_await Wait(Span);
    const double share = (ReadClock(CLOCK_PROCESS_CPUTIME_ID) - usedBefore) / (ReadClock() - since);
    if (!NetworkManager::IsConnected())
        qFatal("The hub was not connected");
    if (!ChatConnection::Instance || !ChatConnection::Instance->IsChatConnected())
        qFatal("The chat server was not connected");
    Report(sample::HiddenUse, 100 * share);

    Stage::Instance->Window().show();
    co_await Wait(0.2s);
}

} // namespace bench
