#pragma once

#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "messages/hub/ZurEvent.h"

#include <QPointF>
#include <QQmlEngine>

#include <optional>

class MapPanel;

// One spot of the dig map, at one of the map's places. Undug, it shows the map's mound and digs for a shovel; dug, it
// shows what it held. The server decides what a dig finds: the spot only shows its prize from the event record.
class ZurSpotItem : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the map")
    Q_PROPERTY(bool present READ Present NOTIFY changed)
    Q_PROPERTY(QPointF place MEMBER m_place CONSTANT)
    Q_PROPERTY(bool digEnabled READ DigEnabled NOTIFY changed)
    Q_PROPERTY(bool rewardShown MEMBER m_rewardShown NOTIFY changed)
    Q_PROPERTY(Reward reward MEMBER m_reward NOTIFY changed)
    Q_PROPERTY(QString spotIcon MEMBER m_spotIcon NOTIFY changed)
    Q_PROPERTY(QString piecePicture MEMBER m_piecePicture NOTIFY changed)
    Q_PROPERTY(int amount READ Amount NOTIFY changed)
    Q_PROPERTY(bool digging READ Digging NOTIFY changed)

public:
    // The pictures that a dug spot shows, set on the view.
    enum class Reward { Unchanged, Empty, Coin, Shovel, Piece };
    Q_ENUM(Reward)

    static constexpr Seconds DigTime = 1.5s;
    static constexpr Seconds DigAnimationTime = 2.5s;

    explicit ZurSpotItem(QPointF place);

    void Set(const Record<nimbo::ZurMapSpot>& zurMapSpot, const Record<nimbo::ZurEventInfo>& zurEvent,
             const Record<nimbo::ZurMap>& mapItem, MapPanel* map);
    // Leaves the place empty, for a map of fewer spots.
    void Clear();
    Q_INVOKABLE void Dig();
    void OnDiggSpot(const nimbo::DiggSpotRes& res);

    bool Present() const { return bool(thisMapSpot); }
    bool DigEnabled() const { return Present() && !thisMapSpot->IsDug() && !m_rewardShown; }
    Reward ShownReward() const { return m_reward; }
    int Amount() const { return thisMapSpot->RewardValue; }
    bool Digging() const { return digVfx; }
    QPointF Place() const { return m_place; }
    const nimbo::ZurMapSpot& Spot() const { return *thisMapSpot; }

signals:
    void changed();

protected:
    void OnDeactivated() override;

private:
    Routine AfterDig(std::function<void()> finished);
    Routine PlayDigAnimation();
    void Reveal(int userShovels);
    void ShowReward(const nimbo::ZurMapRewards& reward);
    void BookPrize(const nimbo::ZurMapRewards& reward, int userShovels, bool animated);

    Record<nimbo::ZurEventInfo> thisevent;
    Record<nimbo::ZurMapSpot> thisMapSpot;
    Record<nimbo::ZurMap> currentMapItem;
    MapPanel* currentMap = nullptr;
    const QPointF m_place;
    bool m_rewardShown = false;
    Reward m_reward = Reward::Unchanged;
    QString m_spotIcon;
    QString m_piecePicture;
    bool digVfx = false;
    JobHandle m_digAnimation;
    // The count that the reply of a dig gave, until its prize is in the wallet.
    std::optional<int> m_unbookedShovels;
};
