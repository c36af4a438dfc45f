#pragma once

#include "engine/Clock.h"
#include "messages/framework/Message.h"

#include <QRandomGenerator>

namespace standin {

// The ways a server can misbehave, each with the chance that it strikes a request. All are off until a test seeds
// them, and a server whose faults are off takes no draw and no copy of any reply.
class Faults {
public:
    double nullChance = 0;    // the request is refused unhandled, and the client sees nil
    double delayChance = 0;   // the request waits up to maxDelay before it is handled
    double reorderChance = 0; // the reply waits until the next request has had its own, or 2 s
    double hollowChance = 0;  // a random member of the reply is made null or empty
    Seconds maxDelay = 8s;

    void Seed(quint32 seed) { m_random.seed(seed); }
    void Off() { nullChance = delayChance = reorderChance = hollowChance = 0; }
    bool IsOn() const { return nullChance > 0 || delayChance > 0 || reorderChance > 0 || hollowChance > 0; }

    bool Strikes(double chance) { return chance > 0 && m_random.generateDouble() < chance; }
    double Draw() { return m_random.generateDouble(); }
    int Draw(int end) { return end > 0 ? static_cast<int>(m_random.bounded(end)) : 0; }

    // A copy of the reply in which one member, or one member of a member, is null or empty.
    Union<Message> Hollow(const Union<Message>& reply);

private:
    QRandomGenerator m_random;
};

// A message of any registered class that is not a request or a reply, with its members at their zero or, when the
// generator is given, at random values that fit their types: texts of any script, lists of a few items, and numbers
// at the ends of their ranges too.
QStringList PushClassNames();
Union<Message> MakeMessage(const QString& className, QRandomGenerator* random);

} // namespace standin
