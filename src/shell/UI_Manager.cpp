/*
 * Building the main scene starts here: the constructor creates the shell's managers and standing
 * windows, and OnCreated then collects the windows, starts the music, applies the user's theme and
 * subscribes to language and session events. The remaining methods are thin passages to the
 * loading panel, the stage's layers, the appearance and the special theme.
 */
#include "shell/UI_Manager.h"

#include "engine/Log.h"
#include "messages/hub/Players.h"
#include "shell/banners/BannerNotificationManager.h"
#include "shell/dialogs/DialogBoxManager.h"
#include "shell/footer/Footer.h"
#include "shell/gifts/InvitationRewards.h"
#include "shell/header/HeaderPanel.h"
#include "shell/notices/ProgressNotices.h"
#include "shell/popup/Window_Popup.h"
#include "shell/quit/Window_Quit.h"
#include "shell/rate/Window_Rate.h"
#include "shell/reddots/RedDotManager.h"
#include "shell/seasons/SpecialTheme.h"
#include "shell/sound/SoundManager.h"
#include "shell/startup/ForcedLogout.h"
#include "shell/startup/StartSequence.h"
#include "shell/support/Window_Support.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/wallet/ResourceManager.h"
#include "shell/windows/BackManager.h"
#include "shell/windows/UI_LoadingPanel.h"
#include "transport/session/NetworkManager.h"
#include "ui/stage/Stage.h"
#include "ui/text/LocalizationManager.h"
#include "ui/theme/Appearance.h"

UI_Manager::UI_Manager()
    : headerPanel(Create<HeaderPanel>())
    , loadingPanel(Create<UI_LoadingPanel>())
    , inGamePanelsParent(Create<SceneObject>())
    , footer(Create<Footer>())
    , m_specialTheme(Create<SpecialTheme>())
{
    // These are made after m_publication, the last member, which is handed Instance; the five in
    // the initialiser list are made before it. Moving an object from one group to the other
    // changes which side of that step it falls on.
    Create<ResourceManager>();
    Create<BackManager>();
    Create<DialogBoxManager>();
    Create<SnackbarManager>();
    Create<BannerNotificationManager>();
    Create<RedDotManager>();
    Create<ProgressNotices>();

    Create<Window_Popup>();
    Create<Window_Quit>();
    Create<Window_Rate>();
    Create<Window_Support>();
    Create<InvitationRewards>();
    Create<ForcedLogout>();
    Create<StartSequence>();
}

void UI_Manager::OnCreated()
{
    CollectWindows();
    SoundManager::StartMusic();
    SelectTheme(static_cast<Theme>(NetworkManager::ActiveUser->Theme));
    connect(LocalizationManager::Instance, &LocalizationManager::LanguageChanged, this, &UI_Manager::LanguageChanged);
    // An interrupted session puts up the loading overlay, without the instant option, and an
    // established one takes it down completely.
    SessionEvents::Interrupted.Subscribe(this, [this] { ShowLoading(); });
    SessionEvents::Established.Subscribe(this, &UI_Manager::HideLoadingCompletely);
}

// The stage outlives the scene, and its layers are left as they were found.
void UI_Manager::OnDestroyed()
{
    // Both calls ask for the layers to be shown: the first argument means "not in a game", the
    // second "show the game's canvas".
    ToggleInGameState(false);
    ToggleShowHideInGameCanvas(true);
}

void UI_Manager::ShowLoading(bool showInstantly)
{
    loadingPanel->Show(showInstantly);
}

void UI_Manager::HideLoading()
{
    loadingPanel->Hide();
}

void UI_Manager::HideLoadingCompletely()
{
    loadingPanel->HideCompletely();
}

void UI_Manager::ToggleInGameState(bool isInGame)
{
    // Without a stage there are no layers to switch. OnDestroyed also comes through here, so the
    // check has to stay.
    if (!Stage::Instance)
        return;
    // The flag is inverted, as being in a game hides these layers. They are named in two ranges,
    // Scene to Popups and FlyIns alone, so a layer in neither is not touched.
    Stage::Instance->SetLayersShown(Layer::Scene, Layer::Popups, !isInGame);
    Stage::Instance->SetLayersShown(Layer::FlyIns, Layer::FlyIns, !isInGame);
}

void UI_Manager::ToggleShowHideInGameCanvas(bool show)
{
    if (Stage::Instance)
        Stage::Instance->SetLayersShown(Layer::Game, Layer::GameWindows, show);
}

void UI_Manager::SelectTheme(Theme theme)
{
    selectedTheme = theme;
    // Only Light gives the light look. OnCreated casts the user's stored number unchecked, so 0 is
    // light, and 1 or any other number is dark.
    Appearance::Instance->SetDark(theme != Theme::Light);
}

void UI_Manager::ShowHideSpecialTheme(bool show)
{
    m_specialTheme->ShowHide(show);
}

void UI_Manager::LanguageChanged()
{
    Log::Info("[UI_Manager] LanguageChanged");
    // Passes the localisation manager's signal on as the shell's own event, for those who
    // subscribe to OnLangChanged.
    OnLangChanged.Raise();
}

QString UI_Manager::LocalisedString(const Record<nimbo::LocaliseString>& text)
{
    // Every language other than English gets the Fa text. The language is read on each call, so a
    // caller that keeps the result must ask again after a switch.
    return LocalizationManager::CurrentLanguageIndex() == LocalizationManager::English ? text->En : text->Fa;
}
