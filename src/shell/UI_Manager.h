#pragma once

#include "engine/Event.h"
#include "engine/Publication.h"
#include "engine/SceneObject.h"
#include "shell/footer/ShopTabs.h"
#include "shell/links/NewsOrMessageItemOnClickPlace.h"
#include "shell/push/PushNotifAction.h"
#include "shell/windows/WindowArgs.h"
#include "shell/windows/WindowType.h"

#include <functional>
#include <map>

class Footer;
class LocalText;
class SpecialTheme;
class HeaderPanel;
class UI_LoadingPanel;
class UI_WindowBase;

namespace common::nimbo {
struct CostInfo;
struct LocaliseString;
} // namespace common::nimbo

enum class Theme { Light = 0, Dark = 1 };

// The shell of the main scene, and what every screen calls to reach any other. The windows are made under it, or under
// its inGamePanelsParent, while the scene is being built.
class UI_Manager : public SceneObject {
    Q_OBJECT

public:
    static inline UI_Manager* Instance = nullptr;

    // What the latest push message asked to open, until the start of the main scene takes it.
    static inline std::optional<PushNotifAction> pushNotifAction;

    UI_Manager();

    // Windows. Of two with one kind, the one registered first answers. Opening one never closes another.
    bool OpenWindow(WindowType type, const WindowArgs& args = {});
    bool CloseWindow(WindowType type);
    bool IsWindowOpen(WindowType type) const;
    UI_WindowBase* GetWindow(WindowType type) const;
    // Puts the window in place of whichever answers for its kind.
    void RemoveAndAddWindow(UI_WindowBase* window);
    // Takes this window, and only it, off the list, as when it is destroyed.
    void RemoveWindow(const UI_WindowBase* window);
    // A window that costs nothing until it is first opened or closed. The maker makes it, inactive, under the object
    // of its choice, with any windows inside it, and they answer for their kinds from then on. GetWindow and
    // IsWindowOpen do not make it.
    using WindowMaker = std::function<UI_WindowBase*()>;
    void AddWindowMaker(WindowType type, WindowMaker maker);
    // Whether a window answers for the kind, made or still to be made.
    bool HasWindow(WindowType type) const { return GetWindow(type) || m_windowMakers.contains(type); }

    // The footer's tabs. The shop does not open for an account that may not see it.
    void OnGamesTabBtnClicked();
    void OnFriendsTabBtnClicked();
    void OnShopTabBtnClicked();
    void OnShopTabBtnClicked(ShopTabs tab);
    void OpenFriendsTab();
    void OpenGroupsTab();
    void ToggleTabBtns(bool games, bool friends, bool shop);

    // A tap on an avatar opens that player's profile, unless it is a bot's. A row that keeps what its avatar does as
    // an action has that set here.
    static constexpr int BotId = -2;
    void AvatarClicked(int friendId);
    void AvatarClickedInGame(int friendId);
    static void SetAvatarButtonHandler(std::function<void()>& avatarButton, int friendId);

    // Links and tapped push messages. One that is malformed, or names nothing that is known, does nothing.
    void OpenLink(const QString& link);
    void OpenPlace(NewsOrMessageItemOnClickPlace place);
    void HandlePushNotifAction();

    void OpenSupport(const LocalText& title);
    void ShowVipClaimSuccessDialogBox(const LocalText& title, int seconds);

    // The loading overlay. For a hub request use Request::WithOverlay, which cannot forget to hide it.
    void ShowLoading(bool showInstantly = false);
    void HideLoading();
    void HideLoadingCompletely();

    // The main canvas is off while a game page covers it, and the game's canvas while a profile is shown over a game.
    void ToggleInGameState(bool isInGame);
    void ToggleShowHideInGameCanvas(bool show);

    // The header. Its experience bar is refreshed every time, and the shop's badges with its VIP state.
    void UpdateAvatarAndResources(bool coins, bool tickets, bool avatar, bool vipState, bool nickname);
    // The name of the currency in which a price is shown, and nothing for a free one.
    static QString GetCostInfoWord(const Record<common::nimbo::CostInfo>& costInfo);

    // Look and language
    Theme SelectedTheme() const { return selectedTheme; }
    void SelectTheme(Theme theme);
    void ShowHideSpecialTheme(bool show);
    void LanguageChanged();
    static QString LocalisedString(const Record<common::nimbo::LocaliseString>& text);

    Event<> OnLangChanged;

    // Kept by the level checks. Achievement notices wait while it is set.
    bool isInLevelUp = false;

    HeaderPanel* const headerPanel;
    UI_LoadingPanel* const loadingPanel;
    SceneObject* const inGamePanelsParent;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void CollectWindows();
    UI_WindowBase* RequireWindow(WindowType type);

    Footer* const footer;
    SpecialTheme* const m_specialTheme;
    QList<QPointer<UI_WindowBase>> windows;
    std::map<WindowType, WindowMaker> m_windowMakers;
    Theme selectedTheme = Theme::Light;
    Publication<UI_Manager> m_publication{Instance, this};
};
