#pragma once

#include "appdriver/AppTest.h"
#include "codec/Enum.h"
#include "messages/framework/SignIn.h"
#include "transport/session/NetworkManager.h"

using Kestra::Common::LoginArgs;
using Kestra::Common::RegisterArgs;
using State = NetworkManager::ServerStatusMessage;

// The app, with the session's states written down by name.
struct SessionFixture : AppTest {
    explicit SessionFixture(const standin::Options& options = {})
        : AppTest(options)
    {
        NetworkManager::ServerStatusUpdate.Subscribe(
            &engine, [this](State state) { heard.push_back(wire::EnumName(state).toStdString()); });
    }

    // Starts the app again, with nothing remembered of the run before.
    void StartAfresh()
    {
        heard.clear();
        engine.log.clear();
        hub.ForgetReceived();
        StartApp();
    }

    template <class... Args>
    void Hear(Event<Args...>& event, const char* name)
    {
        event.Subscribe(&engine, [this, name](const Args&...) { heard.push_back(name); });
    }

    std::ptrdiff_t Times(const std::string& name) const { return std::ranges::count(heard, name); }

    std::vector<std::string> heard;
};
