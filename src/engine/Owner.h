#pragma once

#include <QObject>
#include <QPointer>

// The object on whose behalf a callback waits. It turns false when that object is deleted or, for a scene object,
// destroyed, and the callback is then dropped. Test it on the main thread only.
class Owner {
public:
    Owner(QObject* object)
        : m_object(object)
    {
    }

    explicit operator bool() const;
    QObject* Object() const { return m_object; }

private:
    QPointer<QObject> m_object;
};
