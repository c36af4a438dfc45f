#pragma once

#include "shell/reddots/RedDotType.h"

#include <QString>

// What the player has seen of a feed that grows at its end, such as the news or the support thread: the highest ID,
// kept in the preferences so that it outlives a restart, and the dot of the feed's row in the people tab, which shows
// while something newer has come. The stored ID never goes down.
class SeenMark {
public:
    SeenMark(QString key, RedDotType dot)
        : m_key(std::move(key))
        , m_dot(dot)
    {
    }

    int LastSeen() const;
    void SetLastSeen(int id) const;

    void ShowOrHideDot(int newestId) const;
    void HideDot() const;

    // The picture of a feed's sender, under the configuration's avatars; none while it names no file.
    static QString AvatarPath(const QString& fileName);

private:
    void SetDot(bool shown) const;

    QString m_key;
    RedDotType m_dot;
};
