// The chat's share of the tour: many friends' panels at once, a long history, scrolling it, what it holds in memory,
// a burst of pushes, and opening and closing one chat again and again.

#include "Samples.h"
#include "Tour.h"
#include "chat/connection/ChatConnection.h"
#include "chat/manager/ChatManager.h"
#include "chat/panel/ChatPanel.h"
#include "chat/window/ChatUiManager.h"
#include "messages/hub/Friends.h"
#include "messages/hub/Players.h"
#include "ui/stage/Stage.h"

#include <QQuickItem>

#include <fstream>

namespace bench {
namespace {

constexpr int Friends = 200;
constexpr int FirstFriendship = 70'000;
constexpr int FirstFriendId = 80'000;
constexpr int ChannelsSeen = 1'000;
constexpr int Openings = 20;
constexpr int Frames = 60;
constexpr qreal LongestStep = 100;
constexpr Seconds Settling = 1s;

double ResidentKiB()
{
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * getpagesize() / 1024;
}

Record<nimbo::ShortUserInfo> FriendCard(int index)
{
    nimbo::ShortUserInfo card;
    card.ID = FirstFriendId + index;
    card.Nickname = QString("Friend %1").arg(index + 1);
    card.Avatar = index % 8;
    return card;
}

Records<nimbo::Friend> MakeFriends()
{
    Records<nimbo::Friend> friends = Records<nimbo::Friend>::Empty();
    for (int index = 0; index < Friends; ++index) {
        nimbo::Friend friendship;
        friendship.UserInfo = FriendCard(index);
        friendship.FriendshipState = nimbo::FriendshipState::Accepted;
        friendship.FriendshipID = FirstFriendship + index;
        friends.Edit().push_back(friendship);
    }
    return friends;
}

int ChannelOf(int index)
{
    return ChatManager::GetFriendsChannelId(FirstFriendship + index);
}

Routine WaitForChatLogin()
{
    while (!ChatConnection::Instance || !ChatConnection::Instance->IsChatConnected())
        co_await NextFrame();
}

bool AllJoined()
{
    for (int index = 0; index < Friends; ++index) {
        const ChatPanel* panel = ChatManager::instance->GetPanel(ChannelOf(index));
        if (!panel || !panel->IsChatAvailable())
            return false;
    }
    return true;
}

// From the call to the handling of the bulk join's reply. The main thread is idle while it waits.
Routine MakePanels()
{
    co_await WaitForChatLogin();
    const Records<nimbo::Friend> friends = MakeFriends();
    const Milliseconds usedBefore = ReadClock(CLOCK_THREAD_CPUTIME_ID);
    ChatManager::instance->CreateChatPanelsForFriends(friends);
    while (!AllJoined())
        co_await NextFrame();
    Report(sample::ChatPanels, (ReadClock(CLOCK_THREAD_CPUTIME_ID) - usedBefore).count());
}

// Asks the stand-in for a history of so many texts in the first friend's channel, and waits until it has it.
Routine FillHistory(int texts)
{
    Report(sample::ChatChannel, ChannelOf(0));
    Report(sample::ChatHistoryWanted, texts);
    bool filled = false;
    while (!filled) {
        ChatConnection::Instance->SendGetChatHistory(
            ChannelOf(0), {ChatManager::instance, [&filled, texts](const Record<chat::GetChannelHistoryRes>& res) {
                               filled = res && std::ssize(res->History) == texts;
                           }});
        co_await Wait(0.1s);
    }
}

QQuickItem* MessageList()
{
    return ChatMessageList(ChannelOf(0));
}

bool ShowsTexts(int texts)
{
    return ShowsChatTexts(ChannelOf(0), texts);
}

void OpenChat()
{
    const auto card = FriendCard(0);
    ChatManager::instance->StartChatFromFriends(FirstFriendship, card->ID, card->Nickname, card->Avatar, card->Nickname,
                                                card);
}

void CloseChat()
{
    ChatManager::instance->ExitChatPanel(ChannelOf(0));
}

// From the opening, which asks for the history, to the frame that shows it.
Routine OpenHistory(int texts, QByteArray sample)
{
    const Milliseconds usedBefore = ReadClock(CLOCK_THREAD_CPUTIME_ID);
    OpenChat();
    while (!ShowsTexts(texts))
        co_await NextFrame();
    co_await NextFrame();
    Report(sample, (ReadClock(CLOCK_THREAD_CPUTIME_ID) - usedBefore).count());
}

// The same flick through the middle of each list, of a length that the shorter one allows.
Routine Scroll(int texts, qreal& step)
{
    QQuickItem& list = *MessageList();
    const qreal length = list.property("contentHeight").toReal() - list.height();
    if (step == 0)
        step = std::min(LongestStep, length / (Frames + 2));
    const qreal start = list.property("originY").toReal() + (length - Frames * step) / 2;
    co_await TimeFlick(list, start, step, Frames, sample::ChatScrollFrame + QByteArray::number(texts));
}

// A burst into the open chat while the last-seen table holds many channels, each of which it saves.
Routine Pushes()
{
    for (int channel = 1; channel <= ChannelsSeen; ++channel)
        ChatManager::instance->AddNewMessageToChannelsLastMessageList(channel, QDateTime::currentDateTimeUtc());
    co_await Wait(0.2s);

    int received = 0;
    std::optional<Milliseconds> usedBefore;
    QObject counting;
    ChatConnection::Instance->OnNewMessageDataReady.Subscribe(&counting, [&](const chat::NewMessageRes&) {
        if (!usedBefore)
            usedBefore = ReadClock(CLOCK_THREAD_CPUTIME_ID);
        ++received;
    });
    Report(sample::ChatPushesWanted, PushesIntoChat);
    while (received < PushesIntoChat)
        co_await NextFrame();
    co_await NextFrame();
    Report(sample::ChatPushes, (ReadClock(CLOCK_THREAD_CPUTIME_ID) - *usedBefore).count());
}

} // namespace

QQuickItem* ChatMessageList(int channel)
{
    const ChatPanel* panel = ChatManager::instance->GetPanel(channel);
    QQuickItem* view = panel ? panel->chatUiManager->View() : nullptr;
    return view ? view->findChild<QQuickItem*>("chatItemsParent") : nullptr;
}

bool ShowsChatTexts(int channel, int texts)
{
    const QQuickItem* list = ChatMessageList(channel);
    return list && list->isVisible() && list->property("count").toInt() >= texts;
}

Routine TourChat()
{
    co_await MakePanels();

    qreal step = 0;
    co_await FillHistory(FewChatTexts);
    co_await OpenHistory(FewChatTexts, sample::ChatFewHistory);
    co_await Wait(Settling);
    const double fewResident = ResidentKiB();
    co_await Scroll(FewChatTexts, step);
    co_await Pushes();
    CloseChat();
    co_await Wait(0.2s);

    co_await FillHistory(ManyChatTexts);
    co_await OpenHistory(ManyChatTexts, sample::ChatHistory);
    co_await Wait(Settling);
    Report(sample::ChatMessageMemory, (ResidentKiB() - fewResident) / (ManyChatTexts - FewChatTexts));
    co_await Scroll(ManyChatTexts, step);
    CloseChat();
    co_await Wait(Settling);

    const double firstClose = ResidentKiB();
    for (int opening = 1; opening < Openings; ++opening) {
        OpenChat();
        while (!ShowsTexts(ManyChatTexts))
            co_await NextFrame();
        CloseChat();
        co_await Wait(0.1s);
    }
    co_await Wait(Settling);
    Report(sample::ChatReopenedMemory, ResidentKiB() / firstClose);
}

} // namespace bench
