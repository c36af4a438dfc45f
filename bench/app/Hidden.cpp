#include "Samples.h"
#include "Tour.h"
#include "chat/connection/ChatConnection.h"
#include "chat/manager/ChatManager.h"
#include "people/groups/GroupsInitilize.h"
#include "transport/session/NetworkManager.h"
#include "ui/stage/Stage.h"

namespace bench {
namespace {

constexpr Seconds Span = 5s;

void CheckConnected()
{
    if (!NetworkManager::IsConnected())
        qFatal("The hub was not connected");
    if (!ChatConnection::Instance || !ChatConnection::Instance->IsChatConnected())
        qFatal("The chat server was not connected");
}

} // namespace

Routine TimeHidden(QByteArray sample)
{
    Stage::Instance->Window().hide();
    const Milliseconds since = ReadClock();
    const Milliseconds usedBefore = ReadClock(CLOCK_PROCESS_CPUTIME_ID);
    co_await Wait(Span);
    const double share = (ReadClock(CLOCK_PROCESS_CPUTIME_ID) - usedBefore) / (ReadClock() - since);
    CheckConnected();
    Report(sample, 100 * share);

    Stage::Instance->Window().show();
    co_await Wait(0.2s);
}

// From the very moment of hiding, while the mascot is in flight, and for long enough to refresh the tables once. Both
// the hub and the chat server stay connected.
Routine StayHidden()
{
    return TimeHidden(sample::HiddenUse);
}

// The same with the live chat on, while the stand-in posts a text into it each second.
Routine StayHiddenWithLiveChat()
{
    while (!ChatManager::instance->LiveChatPanel())
        co_await Wait(0.1s);
    // The first public group's channel, as the live chat is.
    Report(sample::ChatChannel,
           ChatManager::GetPublicGroupChannelId(GroupsInitilize::instance->publicGropus.At(0)->ID));
    Report(sample::LiveChatTextsWanted, Span.count() + 1);
    co_await TimeHidden(sample::HiddenLiveChatUse);
}

} // namespace bench
