#pragma once

#include "codec/Values.h"
#include "lobby/home/EventRow.h"
#include "transport/hub/HubTypes.h"

namespace common::nimbo {
struct MarathonInfo;
}

// The lobby's rows for the running events: their order, their ranks, and the ways to open them. The rows themselves
// come from the port lobby::eventScreens. Whatever names an event without a row does nothing.
class EventRows : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the lobby")
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)

public:
    // Whether the session knows as many events as the rows were last built for.
    bool IsUpToDate() const;
    void Clear();
    void Build();
    void ShowRanks(const nimbo::GetPlayerRankInEventsRes& res);
    // The games whose cash-prize league has begun.
    const QList<int>& CashPrizeGameIDs() const { return cashPrizeGameIDs; }

    void SetLeagueButtonRewardButtonText(const QString& text, int leagueID, bool isMarathon);
    void OpenLeagueById(int id);
    // The only marathon opens whatever the id.
    void OpenMarathonById(int id);
    void OpenCurrentMarathonPanel();
    void OpenGiftEvent();
    void OpenZurEvent();
    void MakeMarathonResultPanel(nimbo::GameResult gameResult);

    // The marathon last played, as its window sets it.
    Record<nimbo::MarathonInfo> currentMarathonInfo;

signals:
    void rowsChanged();

private:
    enum class Kind { League, Marathon, GiftEvent, ZurEvent };

    struct Entry {
        Kind kind;
        int id;
        QPointer<EventRow> row;
    };

    void Add(Kind kind, int id, EventRow* row);
    void AddLeagues(bool withCashPrize);
    // Without an id, the first of its kind.
    EventRow* Find(Kind kind, std::optional<int> id) const;
    void Open(Kind kind, std::optional<int> id = {});
    void SetRank(Kind kind, int id, const EventRow::Standing& standing);
    QVariantList Rows() const;

    std::vector<Entry> m_entries; // from the top down
    std::size_t lastReceivedLeagesCount = 0;
    QList<int> cashPrizeGameIDs;
};
