#pragma once

#include "engine/Event.h"
#include "engine/Publication.h"
#include "platform/push/PushMessage.h"

namespace platform {

// The push service's client on this device. Its events and callbacks come on the main thread. A token is the device's
// address for pushes: keep it out of the log.
class PushMessaging {
public:
    // Nothing when the client can work, otherwise the status that says why not.
    using OnChecked = std::function<void(const std::optional<QString>& problem)>;
    using OnToken = std::function<void(const QString&)>;

    static inline PushMessaging* Instance;

    virtual ~PushMessaging() = default;

    // Starts the client. No event comes before this, so subscribe first.
    virtual void CheckDependencies(Owner owner, OnChecked onChecked) = 0;

    // Answers once the device has a token.
    virtual void GetToken(Owner owner, OnToken onToken) = 0;

    Event<QString> TokenReceived;
    Event<PushMessage> MessageReceived;

private:
    Publication<PushMessaging> m_publication{Instance, this};
};

} // namespace platform
