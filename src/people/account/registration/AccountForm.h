#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The fields of a group of the own profile window's pages, which their views bind to and the window sets.
class AccountForm : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;

    // Sets a field and tells the views.
    template <class T>
    void Set(T& field, T value)
    {
        if (field == value)
            return;
        field = std::move(value);
        emit changed();
    }

signals:
    void changed();
};
