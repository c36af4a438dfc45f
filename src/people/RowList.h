#pragma once

#include <QAbstractListModel>
#include <QQmlEngine>

#include <memory>
#include <vector>

// A list model of the people tabs as a view sees it besides its roles: how many rows it holds.
class CountedRows : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    int Count() const { return rowCount(); }

signals:
    void countChanged();
};

// Rows that the model owns, one object each, read by role.
template <typename Item>
class RowList : public CountedRows {
public:
    using CountedRows::CountedRows;

    const Item* At(int row) const { return row >= 0 && row < Count() ? m_rows[row].get() : nullptr; }
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(m_rows.size()); }

protected:
    // The rows in place of those shown.
    void ReplaceRows(std::vector<std::unique_ptr<Item>> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        emit countChanged();
    }
    // One role of every row reads anew.
    void RedrawRole(int role)
    {
        if (!m_rows.empty())
            emit dataChanged(index(0), index(Count() - 1), {role});
    }

    std::vector<std::unique_ptr<Item>> m_rows;
};
