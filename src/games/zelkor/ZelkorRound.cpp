/*
 * Runs the timing of one question at a time. SetNewQuestion ends the previous round and starts
 * Play, which waits for the card, opens the buttons and counts down. The round ends by
 * StopForAnswer, which returns the time left for scoring, by an outside Stop, or by timeRanOut.
 */
#include "games/zelkor/ZelkorRound.h"

#include "engine/Tween.h"
#include "games/zelkor/ZelkorLogic.h"

namespace {

constexpr auto RefillTime = 200ms;
constexpr auto DrainTime = 100ms;

// A timer that is taken up in mid-question starts part of the way down.
double FillAt(float seconds)
{
    // With 5 of 10 seconds left the fill is 0.5.
    return seconds / float(ZelkorLogic::config.answerTime);
}

} // namespace

QString ZelkorRound::GetTimeString(float time)
{
    return QString::number(time, 'f', 2);
}

void ZelkorRound::SetNewQuestion(int index, const QString& question, float answerTime)
{
    // Cancels the old routine first, so that two countdowns never write the same timer.
    Stop();
    m_index = index;
    remainingTime = answerTime;
    GlideFill(FillAt(answerTime), RefillTime);
    ShowTime(answerTime);
    emit transitionStarted(index);
    m_routine = StartRoutine(this, Play(question, answerTime));
}

void ZelkorRound::Stop()
{
    // The time left and the fill stay as they are, which lets StopForAnswer read the time
    // afterwards.
    m_routine.Cancel();
    SetButtonsInteractable(false);
    SetTicking(false);
}

float ZelkorRound::StopForAnswer()
{
    Stop();
    // Rounded before it is shown and returned, so the points are worked out from the very time
    // that the player sees.
    remainingTime = static_cast<float>(RoundToHundredths(remainingTime));
    ShowTime(remainingTime);
    return remainingTime;
}

void ZelkorRound::EmptyTimer()
{
    GlideFill(0, DrainTime);
    ShowTime(0);
}

Routine ZelkorRound::Play(QString question, float answerTime)
{
    // The old question stays up until the card has turned, and the buttons open only with the new
    // one.
    co_await Wait(CardTransition);
    m_question = question;
    m_questionNumber = m_index + 1;
    emit questionShown();
    SetButtonsInteractable(true);

    co_await StartTimer(answerTime);
    // The last frame drawn may have had a little time left, and the countdown ends below zero, so
    // an exact zero is set.
    m_fill = 0;
    ShowTime(0);
    Stop();
    emit timeRanOut();
}

// The time left is read from a fixed end, so that a slow frame never stretches it.
Routine ZelkorRound::StartTimer(float answerTime)
{
    // The buttons are already open during this lead, and an answer then still has the full time.
    co_await Wait(TimerLead);
    SetUrgency(Urgency::Calm);
    const QDateTime end = Clock::Instance->UtcNow().addMSecs(qRound64(answerTime * 1000.0));

    while (remainingTime >= 0) {
        ChangeTimerColor(answerTime);
        m_fill = FillAt(remainingTime);
        ShowTime(remainingTime);
        co_await NextFrame();
        const Seconds left = std::chrono::milliseconds(Clock::Instance->UtcNow().msecsTo(end));
        remainingTime = static_cast<float>(left.count());
    }
}

void ZelkorRound::ChangeTimerColor(float answerTime)
{
    // With 9 seconds, Hurry begins at 6 and LastChance at 3. The second test is no else branch, so
    // a slow frame from 6.5 to 2.9 passes through both.
    if (m_urgency == Urgency::Calm && remainingTime <= (answerTime + answerTime) / 3)
        SetUrgency(Urgency::Hurry);
    if (m_urgency == Urgency::Hurry && remainingTime <= answerTime / 3) {
        SetUrgency(Urgency::LastChance);
        SetTicking(true);
    }
}

void ZelkorRound::ShowTime(float seconds)
{
    m_shownTime = seconds;
    emit timerChanged();
}

void ZelkorRound::GlideFill(double to, Seconds duration)
{
    const auto setFill = [this](double fill) {
        m_fill = fill;
        emit timerChanged();
    };
    // An earlier glide would go on writing m_fill against the new one. The new glide starts from
    // wherever the fill stands.
    m_glide.Cancel();
    m_glide = StartTween(this, {.from = m_fill, .to = to, .duration = duration, .onUpdate = setFill});
}

void ZelkorRound::SetUrgency(Urgency urgency)
{
    if (std::exchange(m_urgency, urgency) != urgency)
        emit urgencyChanged();
}

void ZelkorRound::SetTicking(bool isTicking)
{
    if (std::exchange(m_isTicking, isTicking) != isTicking)
        emit tickingChanged(isTicking);
}

void ZelkorRound::SetButtonsInteractable(bool on)
{
    if (std::exchange(m_canAnswer, on) != on)
        emit canAnswerChanged();
}
