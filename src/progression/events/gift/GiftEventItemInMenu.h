#pragma once

#include "messages/hub/GiftEvent.h"
#include "progression/events/EventCard.h"

struct ResourceChange;

// The gift event's card in the lobby's games list: its banner and item, the countdown to its end, the player's gift
// stock and rank. Unlike the other cards it stays in the list below the event's level, with the level notice, and
// it opens the event window whatever its level. The window shows the session's first gift event, whichever card
// opens it.
class GiftEventItemInMenu : public EventCard {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the lobby's event rows")
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(QString bannerImage READ BannerImage NOTIFY changed)
    Q_PROPERTY(QString itemImage READ ItemImage NOTIFY changed)
    Q_PROPERTY(QString sentGiftText READ SentGiftText NOTIFY changed)
    Q_PROPERTY(int scoreText READ ScoreText NOTIFY changed)

public:
    GiftEventItemInMenu();

    void Set(const Record<nimbo::GiftEventInfo>& giftEventInfo);
    void SetRank(const Standing& standing) override;
    void Instance_OnPlayerGiftChanged(const ResourceChange& change);

    QString Name() const { return thisEvent->Name; }
    QString BannerImage() const;
    QString ItemImage() const;
    QString SentGiftText() const { return thisEvent->ItemCountText; }
    // The gift stock, not the count sent.
    int ScoreText() const { return m_scoreText; }
    int ReceivedGiftCount() const { return receivedGiftCount; }

protected:
    void OpenEvent() override;
    void OnGetPlayerRankInEvents(const nimbo::GetPlayerRankInEventsRes& res) override;
    bool KeepsCardBelowLevel() const override { return true; }
    QString LogName() const override { return "GiftEventItemInMenu"; }

private:
    Record<nimbo::GiftEventInfo> thisEvent;
    int receivedGiftCount = 0;
    int m_scoreText = 0;
};

// A picture of the events folder.
QString GiftEventPicture(const QString& file);
