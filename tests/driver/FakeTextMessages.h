#pragma once

#include "platform/texts/TextMessages.h"

#include <optional>

// A phone whose messages the test writes. One reaches the app only while it listens, as on a device.
class FakeTextMessages final : public platform::TextMessages {
public:
    std::optional<QString> listeningTo;

    void Listen(const QString& phone) override { listeningTo = phone; }
    void StopListening() override { listeningTo.reset(); }

    // Whether the app heard it.
    bool Arrive(const QString& text)
    {
        if (!listeningTo)
            return false;
        Received.Raise(text);
        return true;
    }
};
