#pragma once

#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "messages/hub/ZurEvent.h"
#include "progression/events/digmap/ZurSpotItem.h"

#include <QPointF>
#include <QQmlEngine>

class PrizeFlights;

// The dig map of the event window: its pictures, a spot at each of its places, the count of the map's pieces and
// those found, and the prizes that fly from a spot to their counter. While a dig is shown the map is busy, which holds
// the window's buttons too. Once the map's pieces are all found, it ends with "map_end"; after any other piece the
// event opens again from the lobby, so that the next record comes from the server.
class MapPanel : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the event window")
    Q_PROPERTY(QString background READ Background NOTIFY changed)
    Q_PROPERTY(QString spotsLayer READ SpotsLayer NOTIFY changed)
    // The spots that the map has, which take the first places: the view makes no spot for an empty place.
    Q_PROPERTY(int spotCount MEMBER m_spotCount NOTIFY spotCountChanged)
    Q_PROPERTY(QString dnaText READ DnaText NOTIFY changed)
    Q_PROPERTY(QVariantList flights READ Flights NOTIFY flightsChanged)
    Q_PROPERTY(int piecesArrived MEMBER m_piecesArrived NOTIFY flightsChanged)
    Q_PROPERTY(int shovelsArrived MEMBER m_shovelsArrived NOTIFY flightsChanged)
    Q_PROPERTY(bool isDigging MEMBER isDigging NOTIFY changed)

public:
    // The places that the map picture has for spots. A map of more spots shows only so many.
    static constexpr int SpotPlaces = 40;
    static constexpr Seconds PauseAfterPiece = 1.5s;

    MapPanel();

    void Show(const Record<nimbo::ZurEventInfo>& zurEvent);
    void CheckForCompletion(bool forceRefreshEventInfo);

    // A spot's dig; false while another dig is out or shown.
    bool StartDigRequest();
    void EndDigRequest() { m_digRequestOut = false; }
    void SetDigging(bool digging);
    // A piece found by a dig.
    void PieceFound(const ZurSpotItem& spot, const QString& piece);
    void ShovelsWon(const ZurSpotItem& spot);

    bool IsDigging() const { return isDigging; }
    int TotalCollectibleCount() const { return totalCollectibleCount; }
    int CollectedCount() const { return collectedCount; }
    QString Background() const;
    QString SpotsLayer() const;
    Q_INVOKABLE ZurSpotItem* SpotAt(int place) const { return spotItems.at(place); }
    QString DnaText() const;
    QVariantList Flights() const;
    const std::vector<ZurSpotItem*>& SpotItems() const { return spotItems; }

signals:
    void changed();
    void spotCountChanged();
    void flightsChanged();

private:
    Routine AfterCompete();
    Routine RefreshEventInfo();

    std::vector<ZurSpotItem*> spotItems;
    Record<nimbo::ZurEventInfo> thisEvent;
    Record<nimbo::ZurMap> currentMapItem;
    int m_spotCount = 0;
    int totalCollectibleCount = 0;
    int collectedCount = 0;
    bool isDigging = false;
    bool m_digRequestOut = false;
    PrizeFlights* const m_flights;
    int m_piecesArrived = 0;
    int m_shovelsArrived = 0;
    JobHandle m_ending;
};

// A picture of the dig-map folder.
QString ZurEventPicture(const QString& file);
