#pragma once

#include "engine/Job.h"
#include "lobby/tables/TableCard.h"

#include <QAbstractListModel>
#include <QQmlEngine>

// The rows of the tables list. One timer serves all the rooms that close by themselves.
class TableCards : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QAbstractListModel::QAbstractListModel;

    // A room that was listed before keeps its row, so the list keeps its place and a finger the card that it is on.
    void Replace(std::vector<TableCard> cards);
    void Redraw();

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(m_cards.size()); }
    QVariant data(const QModelIndex& index, int) const override { return QVariant::fromValue(m_cards.at(index.row())); }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "card"}}; }

private:
    void Merge(const std::vector<TableCard>& cards);
    void Remove(int row);
    void AwaitNextClosing();
    void OnTimerFinished();

    std::vector<TableCard> m_cards;
    JobHandle m_nextClosing;
};
