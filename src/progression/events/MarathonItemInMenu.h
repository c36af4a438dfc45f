#pragma once

#include "progression/events/EventCard.h"

// The lobby's card of a marathon: its banner and name, the end countdown, the player's rank and the claim once the
// marathon is over. A tap opens the marathon's wheel, or its board when it is over.
class MarathonItemInMenu : public EventCard {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the lobby's rows")
    Q_PROPERTY(QString marathonName READ MarathonName NOTIFY languageChanged)
    Q_PROPERTY(QString bannerPath MEMBER m_bannerPath NOTIFY changed)

public:
    MarathonItemInMenu();

    void Set(const Record<nimbo::MarathonInfo>& marathonInfo);
    void OpenMarathonPanel();

    const Record<nimbo::MarathonInfo>& Info() const { return marathonInfo; }
    QString MarathonName() const;

signals:
    void languageChanged();

protected:
    void OnCreated() override;
    void OpenEvent() override { OpenMarathonPanel(); }
    void OnFinished() override;
    void OnGetPlayerRankInEvents(const nimbo::GetPlayerRankInEventsRes& res) override;
    QString LogName() const override { return "MarathonItemInMenu"; }

private:
    Record<nimbo::MarathonInfo> marathonInfo;
    QString m_bannerPath;
};
