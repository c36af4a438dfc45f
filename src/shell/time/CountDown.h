#pragma once

#include "engine/Job.h"

#include <QQmlEngine>

#include <functional>

// The time left until a moment, as a text for any number of labels. It wakes only when that text changes.
//
// Logic that acts at the end holds one, `CountDown m_timer{this}`, and hands it to its view. It rests while that
// parent is inactive, and an end that passed meanwhile comes when the parent is back. A view that only shows the
// time left uses CountDownLabel.
class CountDown : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime dateTimeToReach READ DateTimeToReach WRITE SetDateTimeToReach NOTIFY targetChanged)
    Q_PROPERTY(CountDownFormat countDownFormat MEMBER countDownFormat NOTIFY targetChanged)
    Q_PROPERTY(bool resting MEMBER m_resting NOTIFY targetChanged)
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)

public:
    enum class CountDownFormat { OnlyDay, OnlySeconds, NoDayCompleteTime, TimeWithDay };
    Q_ENUM(CountDownFormat)

    explicit CountDown(QObject* parent = nullptr);

    // Replaces the last target. The action never runs before this has returned.
    void StartTimer(const QDateTime& moment, std::function<void()> onFinished, CountDownFormat format);
    // The text stays, and the action does not run.
    void StopTimer();
    void SetTimerText(const QString& text);

    bool IsRunning() const { return updateTimer; }
    QString Text() const { return m_text; }
    QDateTime DateTimeToReach() const { return dateTimeToReach; }
    // An invalid moment stops the count.
    void SetDateTimeToReach(const QDateTime& moment);

signals:
    void targetChanged();
    void textChanged();
    void finished();

private:
    std::chrono::milliseconds Rest() const;
    void Refresh();
    void Wake();

    QDateTime dateTimeToReach;
    bool updateTimer = false;
    std::function<void()> actionOnFinished;
    CountDownFormat countDownFormat = CountDownFormat::NoDayCompleteTime;
    bool m_resting = false;
    QString m_text;
    JobHandle m_wake;
};

using CountDownFormat = CountDown::CountDownFormat;
