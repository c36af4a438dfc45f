#pragma once

#include "engine/Publication.h"
#include "engine/SceneObject.h"
#include "messages/hub/Support.h"
#include "people/feed/SeenMark.h"

class NewsPanel;

// The news that the hub publishes: fetched once with the main scene, kept for the news window, which is made when it
// first opens, and marked by a dot on the sender's row until the player has seen the newest item. The highest ID seen
// is kept in the preferences, so that the dot outlives a restart.
class NewsManager : public SceneObject {
    Q_OBJECT

public:
    static inline NewsManager* instance = nullptr;
    static inline const QString lastSeenNewsIdFileName = "lsnfn";

    void OnGetNews(const nimbo::GetNewsRes& res);

    void ShowOrHideRedDot(int lastReceivedNewsId);
    void HideRedDot();

    int GetLastSeenNewsId() const { return newsRedDot.LastSeen(); }
    // The stored ID never goes down.
    void SetLastSeenNewsId(int id) const { newsRedDot.SetLastSeen(id); }

    // A path under the asset base; empty while the configuration names no sender.
    static QString newsAvatarUrl();

    // The window takes every item that has come so far, and from then on each new list as it comes.
    void SetNewsPanel(NewsPanel* panel);

protected:
    void OnCreated() override;

private:
    const SeenMark newsRedDot{lastSeenNewsIdFileName, RedDotType::NewsFriendItem};
    NewsPanel* newsPanel = nullptr;
    Records<nimbo::News> m_news = Records<nimbo::News>::Empty();
    Publication<NewsManager> m_publication{instance, this};
};
