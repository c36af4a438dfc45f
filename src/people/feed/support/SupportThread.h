#pragma once

#include "messages/hub/Support.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QtQml/qqmlregistration.h>

// The bubbles of the support thread, oldest first: each support message followed by the player's answers to it. A
// bubble keeps its message; its time is written in the player's language when the view asks, and again after a switch.
class SupportThread : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the support window")

public:
    enum Role { MineRole = Qt::UserRole, MessageRole, TimeRole, HasLinkRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A support bubble, or one of the player's. Gives the key by which a bubble of the player's can be taken back.
    void AddReceived(const Record<nimbo::SupportMessage>& message);
    quint64 AddSent(const Record<nimbo::SupportMessage>& message);
    void RemoveSent(quint64 key);

    bool IsLastMessagePlayerMessage() const { return !m_rows.empty() && m_rows.back().mine; }
    void OnLangChanged();

    // A tap on a support bubble follows its link; one without a link does nothing.
    Q_INVOKABLE void LinkClicked(int row) const;

private:
    struct Row {
        Record<nimbo::SupportMessage> message;
        bool mine = false;
        quint64 key = 0;
    };

    void Append(Row row);

    std::vector<Row> m_rows;
    quint64 m_nextKey = 1;
};
