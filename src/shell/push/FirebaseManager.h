#pragma once

#include "engine/Publication.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace platform {
struct PushMessage;
}

// Receives pushes: it tells the hub this device's token, and acts on each message's data. It outlives every scene.
class FirebaseManager : public SceneObject {
public:
    static inline FirebaseManager* instance = nullptr;

    // Fetches the token, with the same effect as its arrival.
    void Init();

    QString CurrentToken; // null until one has arrived; never for the log

private:
    void OnStart() override;
    void OnDestroyed() override;

    void OnTokenReceived(const QString& token);
    Routine SaveToken(QString token);
    void OnMessageReceived(const platform::PushMessage& message);
    void OfferLinks(const platform::PushMessage& message, const QStringList& links);
    Routine ShowOnTheStrip(QString title, QString body, QStringList links);

    Publication<FirebaseManager> m_publication{instance, this};
};
