#pragma once

#include "messages/hub/Support.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// One item of the feed: the record as it came, and its texts. Title and body are the server's; the time is written in
// the player's language, and again after a switch.
class NewsItem {
public:
    void SetNews(const Record<nimbo::News>& item);
    void OnLangChanged();

    Record<nimbo::News> news;
    QString titleText;
    QString contentText;
    QString timeText;
};

// The news window's feed, oldest first, so that the newest stands at the bottom. Items are only ever appended.
class NewsList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the news window")

public:
    enum Role { TitleRole = Qt::UserRole, ContentRole, TimeRole, HasLinkRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void Append(const Records<nimbo::News>& items);
    void OnLangChanged();
    const NewsItem& At(int row) const { return m_items[row]; }

    // A tap on an item follows its link; an item without one does nothing.
    Q_INVOKABLE void LinkClicked(int row) const;

private:
    std::vector<NewsItem> m_items;
};
