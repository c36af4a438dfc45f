#pragma once

#include "lobby/leaderboard/LeaderboardItem.h"
#include "ui/stage/ViewList.h"

#include <QAbstractListModel>

// A board's rows, best first. The first few may stand apart on a podium; the rest are the list, with the role `item`.
class LeaderboardModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to a board")
    Q_PROPERTY(QVariantList podium READ Podium NOTIFY filled)

public:
    static constexpr int PodiumPlaces = 3;

    explicit LeaderboardModel(QObject* parent, int podiumPlaces = 0);

    // In place of the rows so far. `set` is called with each new row and its record.
    template <class Player>
    void Fill(const Records<Player>& players, auto set)
    {
        QList<LeaderboardItem*> items;
        for (const auto& player : players) {
            if (!player)
                continue;
            items.append(new LeaderboardItem(int(items.size()), this));
            set(*items.last(), *player);
        }
        Replace(std::move(items));
    }
    // For a board without rewards.
    void Fill(const Records<nimbo::LeaderboardPlayerInfo>& players);
    void Clear() { Replace({}); }

    QVariantList Podium() const { return ViewList(m_items.mid(0, m_podiumPlaces)); }

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "item"}}; }

signals:
    void filled();

private:
    void Replace(QList<LeaderboardItem*> items);

    int m_podiumPlaces;
    QList<LeaderboardItem*> m_items;
};
