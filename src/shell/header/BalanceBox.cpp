/*
 * Counts a shown number towards a wallet balance, and settles on the real balance when no count is
 * left.
 */
#include "shell/header/BalanceBox.h"

#include "engine/Tween.h"
#include "shell/header/Counting.h"

BalanceBox::BalanceBox(QString art, std::function<int()> balance, QObject* parent)
    : VfxTarget(parent)
    , m_art(std::move(art))
    , m_balance(std::move(balance))
{
}

void BalanceBox::Count(double from, double to, Seconds delay, std::function<void()> onComplete)
{
    const auto step = [this](double value) { SetValue(qRound(std::clamp<double>(value, INT_MIN, INT_MAX))); };
    const auto end = [this, onComplete] {
        // Runs before the counter drops, so a count started in here keeps it above 0 (1, 2, then
        // 1) and the balance waits for that one.
        if (onComplete)
            onComplete();
        if (--m_runningCounts == 0)
            ShowBalance();
    };
    ++m_runningCounts;
    StartTween(
        this, {.from = from, .to = to, .duration = CountDuration, .delay = delay, .onUpdate = step, .onComplete = end});
}

void BalanceBox::CountUpToBalance(int amount, Seconds delay)
{
    // With a balance of 120 and an amount of 20, this counts from 100 to 120.
    const double balance = m_balance();
    Count(balance - amount, balance, delay);
}

void BalanceBox::SetValue(int value)
{
    if (std::exchange(m_value, value) != value)
        emit valueChanged();
}
