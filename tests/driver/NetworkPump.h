#pragma once

#include "driver/TestEngine.h"
#include "transport/peer/NetworkThread.h"

// Makes the engine wait for the network thread whenever it settles. A test that opens a connection holds one, after its
// engine. It is all in this header so that only such tests need to link the transport.
class NetworkPump : public QObject {
public:
    explicit NetworkPump(TestEngine& engine)
    {
        engine.AddPump(this, Sorvex::Networking::NetworkThread::RunPendingEvents);
    }
};
