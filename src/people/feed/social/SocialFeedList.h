#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include "messages/hub/SocialFeed.h"

// One line of the feed, in two texts of the same words: `colorText` with its colours, which shows, and `linkText`
// with its links, which lies over it and takes the taps. Both are rich text of colour and link tags only, around
// words that are escaped.
struct SocialFeedItem {
    QString colorText;
    QString linkText;

    // Records without text add nothing; one without a place is plain.
    static SocialFeedItem From(const common::nimbo::SocialFeedEventHappened& event);
    // A colour name, or "#" and 3, 6 or 8 hex digits (the last two the opacity), as a tag's colour; else none.
    static QString TagColor(const QString& color);
};

// The lines of the feed window, oldest first, at most `MaxRows`. Each is written in the player's language, and again
// when the language changes.
class SocialFeedList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the feed window")

public:
    static constexpr int MaxRows = 30;

    enum Role { ColorTextRole = Qt::UserRole, LinkTextRole };

    explicit SocialFeedList(QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The oldest goes when there are more than MaxRows.
    void Append(const common::nimbo::SocialFeedEventHappened& event);
    const SocialFeedItem& At(int row) const { return m_rows.at(row).item; }

private:
    struct Row {
        common::nimbo::SocialFeedEventHappened event;
        SocialFeedItem item;
    };

    void Rewrite();

    QList<Row> m_rows;
};
