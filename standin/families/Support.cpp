#include "standin/families/Support.h"

#include "engine/Clock.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"

using namespace nimbo;

namespace standin {
namespace {

DateTime Now()
{
    return DateTime::From(Clock::Instance->UtcNow());
}

// An unknown message is refused with an exception. One that is not replyable, has been answered
// already or gets a blank reply only yields a false result, and the stored thread stays as it was.
ReplySupportMessageRes Reply(StandIn& standIn, Client& client, const ReplySupportMessageReq& request)
{
    SupportThreads& threads = SupportThreads::Of(standIn);
    const int accountId = standIn.accounts.Of(client).ID;
    Records<SupportMessage> thread = threads.ByAccount.Value(accountId);
    // The search runs over the editable list because the reply is written through the iterator
    // that it returns.
    const auto message = std::ranges::find_if(
        thread.Edit(), [&](const Record<SupportMessage>& each) { return each->ID == request.MessageID; });
    if (message == thread.Edit().end())
        throw Refusal("no such support message");
    if (!(*message)->IsReplyable || !(*message)->SupportMessagesReplies.empty() || request.Message.trimmed().isEmpty())
        return {.Result = false};

    // Replies and messages draw on the same counter: after a message with ID 4 its reply gets 5,
    // and the next message 6.
    message->Edit().SupportMessagesReplies.Edit().push_back(
        SupportMessage{.ID = ++threads.LastID, .Message = request.Message, .Time = Now(), .UserID = accountId});
    threads.ByAccount.Set(accountId, thread);
    return {.Result = true};
}

} // namespace

SupportThreads& SupportThreads::Of(StandIn& standIn)
{
    return standIn.store.Get<SupportThreads>();
}

SupportMessage WriteToPlayer(StandIn& standIn, int accountId, const Text& message, bool replyable, const Text& link)
{
    SupportThreads& threads = SupportThreads::Of(standIn);
    const SupportMessage written{.ID = ++threads.LastID,
                                 .Message = message,
                                 .Time = Now(),
                                 .IsReplyable = replyable,
                                 .SupportMessagesReplies = Records<SupportMessage>::Empty(),
                                 .UserID = accountId,
                                 .Link = link};
    Records<SupportMessage> thread = threads.ByAccount.Value(accountId);
    thread.Edit().push_back(written);
    // The thread is stored before the push, so a client that asks for its messages on hearing of
    // the new one finds it there.
    threads.ByAccount.Set(accountId, thread);
    standIn.hub.PushTo(accountId, NewSupportMessage{.SupportMessages = written});
    return written;
}

void GreetNewPlayers(StandIn& standIn)
{
    standIn.snapshotParts.push_back([&standIn](Account& account, AuthenticateRes&) {
        SupportThreads& threads = SupportThreads::Of(standIn);
        // Any existing thread stops the greeting, so an account that support has already written
        // to is not greeted afterwards.
        if (threads.ByAccount.Contains(account.ID))
            return;
        threads.ByAccount.Set(
            account.ID,
            Records<SupportMessage>{SupportMessage{
                .ID = ++threads.LastID,
                .Message
                = "سلام! به پیمورا خوش اومدی. اگه سؤالی داری همین‌جا بپرس.",
                .Time = Now(),
                .IsReplyable = true,
                .SupportMessagesReplies = Records<SupportMessage>::Empty(),
                .UserID = account.ID}});
    });
}

void ServeSupport(StandIn& standIn)
{
    standIn.hub.On<GetSupportMessagesReq>([&standIn](Client& client, const GetSupportMessagesReq&) {
        const int accountId = standIn.accounts.Of(client).ID;
        Records<SupportMessage> thread = SupportThreads::Of(standIn).ByAccount.Value(accountId);
        // An account without messages gets an empty list in its reply, not a null one.
        if (thread.IsNull())
            thread = Records<SupportMessage>::Empty();
        return GetSupportMessagesRes{.SupportMessages = thread};
    });
    standIn.hub.On<ReplySupportMessageReq>(std::bind_front(Reply, std::ref(standIn)));
}

} // namespace standin
