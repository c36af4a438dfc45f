#pragma once

#include "people/profile/others/GameItemInProfile.h"

#include <QAbstractListModel>
#include <QQmlEngine>

// The lines of the own profile's games, for a list that makes only those in sight. A reply like the one shown changes
// nothing: the lines that differ are read again in place, and only those past the shorter of the two lists are made or
// ended.
class ProfileGames : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a profile window")

public:
    using QAbstractListModel::QAbstractListModel;

    void Set(QList<GameItemInProfile> items);
    // The lines write their texts as the view reads them, so the view reads them again.
    void Redraw();
    // The lines' bars fill from empty again, as they do when the lines are first made: for a profile shown over them.
    void FillAnew() { emit filledAnew(); }

    int Count() const { return static_cast<int>(m_items.size()); }
    const GameItemInProfile& At(int row) const { return m_items.at(row); }

    int rowCount(const QModelIndex& = {}) const override { return Count(); }
    QVariant data(const QModelIndex& index, int role) const override;
    // One role, which a view's delegate also reads as its modelData.
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "line"}}; }

signals:
    void filledAnew();

private:
    QList<GameItemInProfile> m_items;
};
