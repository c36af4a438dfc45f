#include "progression/events/EventCard.h"

#include "engine/Log.h"
#include "messages/hub/Levels.h"
#include "shell/reddots/RedDotManager.h"
#include "shell/requests/Request.h"
#include "shell/sound/SoundManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

EventCard::EventCard(std::optional<RedDotType> redDotKind)
    : m_redDotKind(redDotKind)
{
}

void EventCard::SetEvent(int eventId, int minimumLevel)
{
    id = eventId;
    m_minimumLevel = minimumLevel;
    if (m_redDotKind) {
        m_redDot.emplace(*m_redDotKind, eventId);
        RedDotManager::instance->AddRedDot(&*m_redDot);
    }
    emit changed();
}

bool EventCard::IsBelowMinimumLevel() const
{
    return NetworkManager::ActiveUser->CurrentXpLevel->Level < m_minimumLevel;
}

QDateTime EventCard::EndIn(int remainingSeconds)
{
    // The hub counts in whole seconds. Ends on the clock's whole seconds let every card's countdown change its text in
    // the same frame, so that the lobby is drawn once a second for all of them. An end is put off to the next whole
    // second, never brought forward, so that the ranks asked for at the end come after the event's own end.
    const QDateTime now = Clock::Instance->UtcNow();
    const int pastSecond = now.time().msec();
    return now.addMSecs(pastSecond > 0 ? 1000 - pastSecond : 0).addSecs(remainingSeconds);
}

void EventCard::StartEndCountdown(int remainingSeconds, CountDownFormat format, bool watchLastHour)
{
    const QDateTime end = EndIn(remainingSeconds);
    m_timer->StartTimer(
        end, [this] { OnTimerFinished(); }, format);
    m_watch.Cancel();
    m_watchedEnd = watchLastHour ? end : QDateTime();
    WatchLastHour();
}

void EventCard::OnActivated()
{
    EventRow::OnActivated();
    WatchLastHour();
}

void EventCard::WatchLastHour()
{
    // An inactive card starts no routine, and a hidden one's has ended: it begins again from the time left.
    if (!m_watchedEnd.isValid() || !IsActiveInHierarchy())
        return;
    m_watch.Cancel();
    m_watch = StartRoutine(this, ChangeColorIE(static_cast<int>(Clock::Instance->UtcNow().secsTo(m_watchedEnd))));
}

void EventCard::SetTimerObject(EventTimerType state)
{
    // Below the event's level the card shows no timer state at all.
    m_timerState = IsBelowMinimumLevel() ? EventTimerType::MoreThanAnHour : state;
    emit changed();
}

Routine EventCard::ChangeColorIE(int remainingTime)
{
    if (remainingTime <= 0)
        co_return;
    // One wake-up, as the last hour begins: a lobby of several cards is not woken each second by their watches.
    if (remainingTime > LastHour)
        co_await Wait(std::chrono::seconds(remainingTime - LastHour));
    m_watchedEnd = {};
    SetTimerObject(EventTimerType::LessThanAnHour);
}

void EventCard::OnTimerFinished()
{
    if (std::exchange(timeFinished, true))
        return;
    m_watch.Cancel();
    m_watchedEnd = {};
    SetTimerObject(EventTimerType::Finished);
    OnFinished();
    if (!AsksRanksAtItsEnd())
        return;
    Request(this, NetworkManager::SendGetPlayerRankInEvents).Then([this](const nimbo::GetPlayerRankInEventsRes& res) {
        OnGetPlayerRankInEvents(res);
    });
}

void EventCard::ShowClaim()
{
    if (m_redDotKind)
        RedDotManager::instance->ShowOrHideRedDot(true, *m_redDotKind, id);
    RedDotManager::instance->RefreshGamesInNavigationbar();
    m_claimButtonText = Texts::Get("Claim_Reward");
    emit changed();
}

void EventCard::SetRank(const Standing& standing)
{
    m_levelNeeded = false;
    m_rankKnown = false;
    if (IsBelowMinimumLevel()) {
        // Unless the event keeps it, the card leaves the list; its level notice is for whoever shows it again.
        m_levelNeeded = true;
        if (!KeepsCardBelowLevel())
            SetActive(false);
        emit changed();
        return;
    }
    m_rank = standing.rank;
    m_rankKnown = true;
    if (m_rank <= 0 && !KeepsUnrankedCard())
        SetActive(false);
    emit changed();
}

void EventCard::SetRewardButtonText(const QString& text)
{
    m_claimButtonText = text;
    emit changed();
}

void EventCard::Open()
{
    if (!CanOpen())
        return;
    OpenEvent();
}

void EventCard::PrintLog(const QString& log) const
{
    Log::Info(QString("[%1] %2").arg(LogName(), log));
}
