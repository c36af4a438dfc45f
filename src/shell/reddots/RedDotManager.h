#pragma once

#include "engine/Event.h"
#include "engine/Publication.h"
#include "engine/SceneObject.h"
#include "shell/reddots/RedDotItem.h"

#include <QHash>

#include <list>

// Keeps the markers of something new, and rolls them up to the sub-tabs and the footer. It holds the dots without a
// code itself, and rows and cards register theirs. A view draws any of them with a RedDotMark.
class RedDotManager : public SceneObject {
    Q_OBJECT

public:
    static inline RedDotManager* instance = nullptr;

    // Some dot has come or gone.
    static inline Event<> Changed;

    RedDotManager();

    // Takes the place of a dot with the same kind and code.
    void AddRedDot(RedDotItem* redDot);
    void RemoveRedDot(const RedDotItem* redDot);

    // Without a registered dot nothing is shown, and nothing is remembered for one that comes later.
    void ShowOrHideRedDot(bool show, RedDotType type, int code = 0);
    bool IsRedDotActive(RedDotType type, int code = 0) const;

    bool IsFriendsListRedDotActive() const { return IsAnyActive(RedDotType::FriendsAndGroups_FriendListItem); }
    bool IsGroupsListRedDotActive() const { return IsAnyActive(RedDotType::FriendsAndGroups_GroupListItem); }
    bool IsAnyLeagueRewardRedDotActive() const { return IsAnyActive(RedDotType::LeagueRewardIsReady); }
    bool IsAnyMarathonRewardRedDotActive() const { return IsAnyActive(RedDotType::MarathonRewardIsReady); }

    // The roll-ups. Whoever changes a dot runs those that it affects.
    void RefreshFriendsAndGroups_FriendsTab();
    void RefreshFriendsAndGroups_GroupsTab();
    void RefreshFriendsInNavigationbar();
    void RefreshGamesInNavigationbar();
    void RefreshShopInNavigationbar();
    void RefreshSomeRedDots(bool friendsTab, bool groupsTab, bool friendsInNavigationbar);

private:
    friend class RedDotItem;

    using Key = std::pair<int, int>;
    static Key KeyOf(RedDotType type, int code) { return {static_cast<int>(type), code}; }

    RedDotItem* Find(RedDotType type, int code) const;
    bool IsAnyActive(RedDotType type) const;
    // A registered dot has gone on or off.
    void OnShownChanged(const RedDotItem* redDot, bool shown);

    // By kind and code, so that a row's dot is found at once among a thousand friends' and groups'.
    QHash<Key, RedDotItem*> allRedDots;
    // How many registered dots of each kind show.
    QHash<int, int> m_shownOfType;
    std::list<RedDotItem> m_fixedDots;
    Publication<RedDotManager> m_publication{instance, this};
};
