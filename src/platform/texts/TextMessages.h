#pragma once

#include "engine/Event.h"
#include "engine/Publication.h"

#include <QString>

namespace platform {

// The text messages that arrive on the device. The app listens only while it waits for a code sent to a number that
// the player has given. A message and the code in it are secrets: keep both out of the log.
class TextMessages {
public:
    static inline TextMessages* Instance;

    virtual ~TextMessages() = default;

    // From now until StopListening, Received gets the full text of each message to this number, on the main thread.
    // Listening again, to the same number or another, replaces what was listened for.
    virtual void Listen(const QString& phone) = 0;
    virtual void StopListening() = 0;

    Event<QString> Received;

private:
    Publication<TextMessages> m_publication{Instance, this};
};

} // namespace platform
