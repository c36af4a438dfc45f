#pragma once

#include "engine/Job.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

#include <QQmlEngine>

// The question on the card and its timer: the card turns, the timer stands full for a moment, and then runs down until
// an answer stops it or the time is up.
class ZelkorRound : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the quiz")
    Q_PROPERTY(QString question READ Question NOTIFY questionShown)
    Q_PROPERTY(int questionNumber READ QuestionNumber NOTIFY questionShown)
    Q_PROPERTY(bool canAnswer READ CanAnswer NOTIFY canAnswerChanged)
    Q_PROPERTY(QString timerText READ TimerText NOTIFY timerChanged)
    Q_PROPERTY(double timerFill READ TimerFill NOTIFY timerChanged)
    Q_PROPERTY(Urgency urgency READ CurrentUrgency NOTIFY urgencyChanged)

public:
    // The timer bar's green, yellow and red.
    enum class Urgency { Calm, Hurry, LastChance };
    Q_ENUM(Urgency)

    static constexpr Seconds CardTransition = 350ms;
    static constexpr Seconds TimerLead = 500ms;

    static QString GetTimeString(float time);

    int Index() const { return m_index; }
    QString Question() const { return m_question; }
    int QuestionNumber() const { return m_questionNumber; } // from 1; 0 until a question has shown
    bool CanAnswer() const { return m_canAnswer; }
    QString TimerText() const { return GetTimeString(m_shownTime); }
    double TimerFill() const { return m_fill; } // from 0 to 1; it glides by itself
    Urgency CurrentUrgency() const { return m_urgency; }

    // The quiz's own calls. Each ends whatever was running.
    void SetNewQuestion(int index, const QString& question, float answerTime);
    void Stop();
    // Gives the seconds that were left, rounded as they now show.
    float StopForAnswer();
    void EmptyTimer();

signals:
    // The card begins to turn, and the statement changes one CardTransition later.
    void transitionStarted(int index);
    void questionShown();
    void canAnswerChanged();
    void timerChanged();
    void urgencyChanged();
    void timeRanOut();
    // The timer's sound: on for the last third, and off when the round ends in any way.
    void tickingChanged(bool isTicking);

private:
    Routine Play(QString question, float answerTime);
    Routine StartTimer(float answerTime);
    void ChangeTimerColor(float answerTime);
    void ShowTime(float seconds);
    void GlideFill(double to, Seconds duration);
    void SetUrgency(Urgency urgency);
    void SetTicking(bool isTicking);
    void SetButtonsInteractable(bool on);

    int m_index = 0;
    QString m_question;
    int m_questionNumber = 0;
    bool m_canAnswer = false;
    float remainingTime = 0;
    float m_shownTime = 0;
    double m_fill = 0;
    Urgency m_urgency = Urgency::Calm;
    bool m_isTicking = false;
    JobHandle m_routine;
    JobHandle m_glide;
};
