#pragma once

#include "shell/header/flyins/VfxTarget.h"

// The header's coins or tickets: a number that trails the wallet while a change is being shown.
class BalanceBox : public VfxTarget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the header")
    Q_PROPERTY(QString art MEMBER m_art CONSTANT)
    Q_PROPERTY(int value MEMBER m_value NOTIFY valueChanged)

public:
    BalanceBox(QString art, std::function<int()> balance, QObject* parent);

    const QString& Art() const { return m_art; }

    void ShowBalance() { SetValue(m_balance()); }
    // Counts may overlap. When the last has ended the box shows the balance, whatever that one counted to.
    void Count(double from, double to, Seconds delay, std::function<void()> onComplete = {});
    void CountUpToBalance(int amount, Seconds delay);

signals:
    void valueChanged();

private:
    void SetValue(int value);

    QString m_art;
    std::function<int()> m_balance;
    int m_value = 0;
    int m_runningCounts = 0;
};
