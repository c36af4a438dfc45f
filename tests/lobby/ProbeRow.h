/*
 * Turns each call on an event row into one line of text in a list owned by the test, so that calls
 * on several rows can be compared in order.
 */
#pragma once

#include "lobby/home/EventRow.h"

// Writes down what the lobby asks of it.
class ProbeRow : public EventRow {
    Q_OBJECT

public:
    ProbeRow(const QString& name, QStringList& steps)
        : m_steps(steps)
    {
        setObjectName(name);
    }

    void Open() override { m_steps << "open " + objectName(); }
    void SetRank(const Standing& own) override
    {
        m_steps << QString("%1: %2 %3 %4").arg(objectName()).arg(own.rank).arg(own.score).arg(own.receivedGiftCount);
    }
    void SetRewardButtonText(const QString& text) override { m_steps << objectName() + ": " + text; }

private:
    QStringList& m_steps;
};
