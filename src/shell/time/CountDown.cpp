/*
 * Turns a target time into a text that keeps itself current, and runs an action at the end. A new
 * target leads to Refresh, which writes the text and schedules a single wake-up for its next
 * change; Wake refreshes again until nothing is left. Under an inactive parent no wake-up is set,
 * and activeChanged resumes the count.
 */
#include "shell/time/CountDown.h"

#include "engine/DelayedCall.h"
#include "engine/SceneObject.h"
#include "shell/time/Utility.h"
#include "ui/text/Texts.h"

using std::chrono::milliseconds;

namespace {

// The step is the time between two changes of the text, and the rounding shifts the moment of
// change within it.
struct Format {
    QString (*write)(milliseconds);
    milliseconds step;
    milliseconds rounding;
    const char* atTheEnd;
};

// In the order of CountDownFormat.
constexpr Format Formats[] = {
    {Utility::timeSpanToStringOnlyDay, 24h, 0ms, "00:00"},
    {Utility::timeSpanToSeconds, 1s, 500ms, "00"},
    {Utility::timeSpanToString, 1s, 0ms, "00:00"},
    {Utility::timeSpanToStringWithDay, 1s, 0ms, "00:00"},
};

} // namespace

CountDown::CountDown(QObject* parent)
    : QObject(parent)
{
    connect(this, &CountDown::targetChanged, this, &CountDown::Refresh);
    if (LocalizationManager::Instance)
        connect(LocalizationManager::Instance, &LocalizationManager::languageIndexChanged, this, &CountDown::Refresh);
    if (auto* object = qobject_cast<SceneObject*>(parent))
        connect(object, &SceneObject::activeChanged, this, &CountDown::Refresh);
}

void CountDown::StartTimer(const QDateTime& moment, std::function<void()> onFinished, CountDownFormat format)
{
    actionOnFinished = std::move(onFinished);
    countDownFormat = format;
    SetDateTimeToReach(moment);
}

void CountDown::StopTimer()
{
    updateTimer = false;
    m_wake.Cancel();
}

void CountDown::SetTimerText(const QString& text)
{
    if (std::exchange(m_text, text) != text)
        emit textChanged();
}

void CountDown::SetDateTimeToReach(const QDateTime& moment)
{
    dateTimeToReach = moment;
    // An invalid moment switches the count off: Refresh then cancels the wake-up and leaves the
    // last text standing.
    updateTimer = moment.isValid();
    emit targetChanged();
}

milliseconds CountDown::Rest() const
{
    // A moment already past gives zero, so such a count still finishes through Wake.
    return std::max(milliseconds(Clock::Instance->UtcNow().msecsTo(dateTimeToReach)), 0ms);
}

void CountDown::Refresh()
{
    m_wake.Cancel();
    if (!updateTimer)
        return;

    const Format& format = Formats[std::min(static_cast<std::size_t>(countDownFormat), std::size(Formats) - 1)];
    const milliseconds rest = Rest();
    const auto* object = qobject_cast<SceneObject*>(parent());
    // Wakes just past the next change: with 5300 ms left and a step of 1 s, after 301 ms, or 801
    // ms with a rounding of 500. The minimum keeps the last wake-up from overshooting the target.
    if (!m_resting && (!object || object->IsActiveInHierarchy()))
        m_wake = CallAfter(this, std::min(rest, (rest + format.rounding) % format.step + 1ms), [this] { Wake(); });
    SetTimerText(rest > 0ms ? format.write(rest) : Texts::Digits(format.atTheEnd));
}

void CountDown::Wake()
{
    const bool isOver = Rest() == 0ms;
    Refresh();
    if (!isOver)
        return;

    // Refresh has just set another wake-up without delay, which would end the count twice. It must
    // also precede the action, or it would stop a count started there.
    StopTimer();
    // Taken out first, because the action may start the next count.
    const auto action = std::exchange(actionOnFinished, {});
    emit finished();
    if (action)
        action();
}
