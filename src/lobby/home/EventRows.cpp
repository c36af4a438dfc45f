/*
 * Keeps the lobby's event rows as a flat list of kind, id and row, filled by Build from the
 * session's lists and emptied by Clear. Ranks, button texts and requests to open all go through
 * Find, so an event that has no living row is passed over in silence. Build only appends, so Clear
 * has to run before a rebuild or each row would appear twice.
 */
#include "lobby/home/EventRows.h"

#include "lobby/Ports.h"
#include "messages/hub/GameSession.h"
#include "messages/hub/GiftEvent.h"
#include "messages/hub/Leagues.h"
#include "messages/hub/ZurEvent.h"
#include "transport/session/NetworkManager.h"
#include "ui/stage/ViewList.h"

namespace {

std::size_t EventCount()
{
    return NetworkManager::Leagues.size() + NetworkManager::Marathons.size() + NetworkManager::GiftEvens.size()
           + NetworkManager::ZurEvens.size();
}

} // namespace

bool EventRows::IsUpToDate() const
{
    // Compares with the session's total, not with m_entries, so an event for which no row was made
    // doesn't make the list look outdated.
    return EventCount() == lastReceivedLeagesCount;
}

void EventRows::Clear()
{
    // The exchange empties m_entries before the first row is destroyed, so a lookup made meanwhile
    // finds nothing. A row that has already been deleted reads as null through its QPointer.
    for (const Entry& entry : std::exchange(m_entries, {})) {
        if (entry.row)
            entry.row->Destroy();
    }
    cashPrizeGameIDs.clear();
    emit rowsChanged();
}

void EventRows::Build()
{
    // The order of these steps is the order on screen: cash-prize leagues, zur events, gift
    // events, marathons, then the remaining leagues.
    lastReceivedLeagesCount = EventCount();
    AddLeagues(true);
    for (const auto& event : NetworkManager::ZurEvens)
        Add(Kind::ZurEvent, event->ID, lobby::eventScreens->CreateZurEventRow(*this, event));
    for (const auto& event : NetworkManager::GiftEvens)
        Add(Kind::GiftEvent, event->ID, lobby::eventScreens->CreateGiftEventRow(*this, event));
    for (const auto& marathon : NetworkManager::Marathons)
        Add(Kind::Marathon, marathon->ID, lobby::eventScreens->CreateMarathonRow(*this, marathon));
    AddLeagues(false);
    emit rowsChanged();
}

void EventRows::AddLeagues(bool withCashPrize)
{
    for (const auto& league : NetworkManager::Leagues) {
        if (league->HasCashPrize != withCashPrize)
            continue;
        Add(Kind::League, league->ID, lobby::eventScreens->CreateLeagueRow(*this, league));
        // Less than 1 means the league has begun: with 0 left its game is added, with 1 it isn't
        // yet. GameTiles::Build takes a list of this kind, so the ids are complete only once Build
        // has run.
        if (withCashPrize && league->RemainingTimeToActive < 1)
            cashPrizeGameIDs << league->GameID;
    }
}

void EventRows::Add(Kind kind, int id, EventRow* row)
{
    // The port may return null for an event, which then gets no entry.
    if (row)
        m_entries.push_back({kind, id, row});
}

void EventRows::ShowRanks(const nimbo::GetPlayerRankInEventsRes& res)
{
    // Leagues and marathons give only a rank; score and gift count keep their default of 0.
    for (const auto& own : res.LeagueLeaderboardPlayersInfos)
        SetRank(Kind::League, own->LeagueID, {own->Rank});
    for (const auto& own : res.MarathonLeaderboardPlayersInfos)
        SetRank(Kind::Marathon, own->MarathonID, {own->Rank});
    for (const auto& own : res.GiftEventLeaderboardPlayersInfos)
        SetRank(Kind::GiftEvent, own->GiftEventID, {own->Rank, own->Score, own->ReceivedGiftCount});
}

void EventRows::SetRank(Kind kind, int id, const EventRow::Standing& standing)
{
    if (EventRow* row = Find(kind, id))
        row->SetRank(standing);
}

void EventRows::SetLeagueButtonRewardButtonText(const QString& text, int leagueID, bool isMarathon)
{
    if (EventRow* row = Find(isMarathon ? Kind::Marathon : Kind::League, leagueID))
        row->SetRewardButtonText(text);
}

void EventRows::OpenLeagueById(int id)
{
    Open(Kind::League, id);
}

void EventRows::OpenMarathonById(int id)
{
    // With marathon 7 alone in the list, asking for 9 drops the id and opens 7. With 7 and 8
    // listed, asking for 9 opens nothing.
    const bool onlyOne = std::ranges::count(m_entries, Kind::Marathon, &Entry::kind) == 1;
    Open(Kind::Marathon, onlyOne ? std::nullopt : std::optional(id));
}

void EventRows::OpenCurrentMarathonPanel()
{
    if (currentMarathonInfo)
        Open(Kind::Marathon, currentMarathonInfo->ID);
}

void EventRows::OpenGiftEvent()
{
    Open(Kind::GiftEvent);
}

void EventRows::OpenZurEvent()
{
    Open(Kind::ZurEvent);
}

void EventRows::MakeMarathonResultPanel(nimbo::GameResult gameResult)
{
    if (gameResult == nimbo::GameResult::Win)
        lobby::eventScreens->ShowMarathonWin();
}

void EventRows::Open(Kind kind, std::optional<int> id)
{
    if (EventRow* row = Find(kind, id))
        row->Open();
}

EventRow* EventRows::Find(Kind kind, std::optional<int> id) const
{
    for (const Entry& entry : m_entries) {
        // Without an id, value_or compares the entry's id with itself, so the kind alone decides.
        // IsDestroyed is checked as well as null, because a destroyed row may still be there for
        // the QPointer to see.
        if (entry.kind == kind && entry.id == id.value_or(entry.id) && entry.row && !entry.row->IsDestroyed())
            return entry.row;
    }
    return nullptr;
}

QVariantList EventRows::Rows() const
{
    QList<ViewObject*> rows;
    for (const Entry& entry : m_entries) {
        if (entry.row)
            rows << entry.row;
    }
    return ViewList(rows);
}
