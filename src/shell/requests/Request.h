#pragma once

#include "shell/requests/PendingRequest.h"
#include "transport/peer/Callback.h"

#include <tuple>

// How a screen asks the hub for something. It names only what is its own:
//
//     Request(this, NetworkManager::SubmitGiftCode, code)
//         .WithOverlay()
//         .OnNull([this] { ShowError(); })
//         .Then([this](const nimbo::SubmitGiftCodeRes& res) { Credit(res); });
//
// The request waits until the session is connected. The hub's errors arrive as a null reply, which never reaches Then.
// A request that is lost with its connection gets no reply at all, and only Finally and OnLost learn of that. Every
// callback is dropped with the owner, and the overlay is released whatever happens.
template <class Res>
class [[nodiscard]] Request {
public:
    template <class... Parameters, class... Args>
    Request(Owner owner, void (*send)(Parameters...), Args... args)
        : m_options{.owner = owner}
        , m_send([send, ... args = std::move(args)](Reply<Res> reply) { send(args..., std::move(reply)); })
    {
    }

    Request WithOverlay(bool showInstantly = false) &&
    {
        m_options.overlay = showInstantly ? PendingRequest::Overlay::Instant : PendingRequest::Overlay::Delayed;
        return std::move(*this);
    }

    // Lets go of what was held for the request, such as a busy flag. It runs before Then or OnNull, and on a drop.
    Request Finally(std::function<void()> release) &&
    {
        m_options.release = std::move(release);
        return std::move(*this);
    }

    // For a request lost with its connection, after Finally. A change made ahead of the reply turns back here and
    // in OnNull.
    Request OnLost(std::function<void()> onLost) &&
    {
        m_options.lost = std::move(onLost);
        return std::move(*this);
    }

    Request OnNull(std::function<void()> onNull) &&
    {
        m_onNull = std::move(onNull);
        return std::move(*this);
    }

    // Sends the request. Without a callback, its reply holds nothing of interest.
    void Then(std::function<void(const Res&)> onReply = {}) &&
    {
        const auto onAnswer = [onReply, onNull = m_onNull](PendingRequest* pending, const Record<Res>& reply) {
            if (!pending->Finish())
                return;
            if (reply && onReply)
                onReply(*reply);
            else if (!reply && onNull)
                onNull();
        };
        PendingRequest::Start(std::move(m_options), [send = std::move(m_send), onAnswer](PendingRequest* pending) {
            send({pending, std::bind_front(onAnswer, pending)});
        });
    }

private:
    PendingRequest::Options m_options;
    std::function<void(Reply<Res>)> m_send;
    std::function<void()> m_onNull;
};

template <class>
struct ReplyTypeOf;

template <class Res>
struct ReplyTypeOf<Reply<Res>> {
    using Type = Res;
};

// The reply's type is the one that the last parameter of the request's function takes.
template <class... Parameters, class... Args>
Request(Owner, void (*)(Parameters...), Args...)
    -> Request<typename ReplyTypeOf<std::tuple_element_t<sizeof...(Args), std::tuple<Parameters...>>>::Type>;
