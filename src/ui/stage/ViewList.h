#pragma once

#include <QVariantList>

// A list of objects as a property hands it to a view: the QML tools of Qt 6.4 know no QList of pointers.
template <typename Object>
QVariantList ViewList(const QList<Object*>& objects)
{
    QVariantList list;
    list.reserve(objects.size());
    for (Object* object : objects)
        list << QVariant::fromValue(object);
    return list;
}
