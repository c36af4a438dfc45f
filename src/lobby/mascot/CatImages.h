#pragma once

#include "engine/SceneObject.h"
#include "shell/pictures/PictureItem.h"

// The pictures that the mascot is put together from, as the configuration names them when it first shows.
class CatImages : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the mascot")
    // Paths on the content server, by part: head, body, arm, leg, tail, eye, wing and gun.
    Q_PROPERTY(QVariantMap parts MEMBER m_parts NOTIFY partsChanged)

public:
    // Gives a particle its picture, now or when that has come.
    Q_INVOKABLE void Paint(PictureItem* particle);

signals:
    void partsChanged();
    void particleChanged();

private:
    void OnActivated() override;
    void SetParticleTexture(const QString& mediaUrl);

    QVariantMap m_parts;
    PictureFile particleMat;
    bool m_named = false;
};
