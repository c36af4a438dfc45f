#pragma once

#include <QQmlEngine>
#include <QtQuickLayouts/private/qquicklinearlayout_p.h>

// A RowLayout that measures the layouts nested in it before it arranges. Qt 6.4 measures a nested layout only during
// its outer layout's pass, once that layout has taken itself for settled, so a nested layout whose size has changed
// makes the outer one arrange a second time: a change of language did so to every list row with a badge or a button at
// its end.
class OnePassRowLayout : public QQuickRowLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit OnePassRowLayout(QQuickItem* parent = nullptr);

protected:
    void updatePolish() override;
};
