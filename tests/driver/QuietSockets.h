#pragma once

#include "driver/TestEngine.h"

#include <QDeadlineTimer>

// Makes the engine wait, whenever it settles, until no TCP connection of this process has anything under way in the
// system: none connecting or closing, none with bytes unread or unacknowledged, none waiting to be accepted. Qt hears
// of such things only when the system has done its part, which on a loaded machine comes at any moment of real time;
// without this wait they land at a moment of the test clock that differs from run to run. A test whose both ends, the
// app's and the servers', are in this process holds one after its engine and before its NetworkPump, so that what the
// sockets had brought when they were looked at is handed over by the pumps that follow.
class QuietSockets : public QObject {
public:
    // Throws std::runtime_error, naming a connection, when the sockets stay busy for longer than the limit.
    explicit QuietSockets(TestEngine& engine, Seconds limit = 20s);

    // What is under way now, one connection to a line; empty when all is quiet.
    static QStringList Busy();

private:
    bool Pump();

    Seconds m_limit;
    std::optional<QDeadlineTimer> m_busySince;
};
