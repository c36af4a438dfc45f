#pragma once

#include "driver/TestEngine.h"

#include <QImage>
#include <QQuickItem>

// A player's eyes and finger on whatever the stage shows. While it lives, any warning of Qt or QML fails the test.
//
// A control is named by its objectName. "Window_Rate/okBtn" looks inside another, and a view's root bears its class's
// name. Only visible controls count, and of several the topmost; "row[2]" takes the third in reading order instead.
class StageDriver {
public:
    explicit StageDriver(TestEngine& engine);
    ~StageDriver();

    QQuickItem* Find(const QString& path);
    bool Shows(const QString& path) { return Find(path) != nullptr; }
    int Count(const QString& path) { return static_cast<int>(FindAll(path).size()); }
    // The items in a control, or under an item, whose whole name the pattern matches, shown or hidden: for what a view
    // should make only while it shows.
    int CountMade(const QString& path, const QString& pattern) { return CountMade(Require(path), pattern); }
    static int CountMade(const QQuickItem& under, const QString& pattern);
    bool IsEnabled(const QString& path) { return Require(path).isEnabled(); }
    QVariant Property(const QString& path, const char* name) { return Require(path).property(name); }

    // The visible texts in a control, or on the whole stage.
    QStringList Texts(const QString& path = {});
    QString TextOf(const QString& path) { return Texts(path).join('\n'); }
    bool ShowsText(const QString& part) { return !Texts().filter(part).isEmpty(); }

    // Real pointer and key events: a control that is covered or disabled does nothing. A tap scrolls to its control.
    void Tap(const QString& path);
    void TapAt(QPointF onCanvas);
    void Hold(const QString& path, Seconds span);
    void Drag(const QString& path, QPointF by, Seconds span = 300ms);
    void Type(const QString& path, const QString& text); // in place of what the field held
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void PressBack() { PressKey(Qt::Key_Escape); }

    QImage Picture();

    // Every visible item of the stage, from the bottom to the top, and the same for a driver that picks its own.
    QList<QQuickItem*> VisibleItems();
    // Whether a finger at the item's centre would reach it: that lies inside the window and every clipping item above
    // it, and nothing that takes presses lies over it there.
    bool IsReachable(const QQuickItem& item);
    void TapItem(const QQuickItem& item);
    void HoldItem(const QQuickItem& item, Seconds span);
    void TypeInto(const QQuickItem& item, const QString& text);

protected:
    // Readies a new stage for being driven.
    void Attach();

    TestEngine& m_engine;

private:
    QList<QQuickItem*> FindAll(const QString& path);
    QQuickItem& Require(const QString& path);
    QPoint Reach(const QString& path);
    void TapWindow(QPoint point);
    void HoldWindow(QPoint point, Seconds span);
    void TypeText(const QString& text); // into the field that has the focus, in place of what it held
    void LayOut();

    QtMessageHandler m_formerHandler;
};
