// The back key, the sound buttons and resigning.

#include "codec/Enum.h"
#include "engine/DelayedCall.h"
#include "engine/Log.h"
#include "lobby/game/GameViewData.h"
#include "lobby/game/PageCalls.h"
#include "lobby/game/UI_InGamePanel.h"
#include "lobby/game/UI_InGameTopPanel.h"
#include "lobby/game/Window_InGameOptions.h"
#include "lobby/native/PimoraNativeGame.h"
#include "shell/UI_Manager.h"
#include "shell/values/HexColor.h"

namespace {

// A page that has not even run the call by then hangs. One that has run it may take its time to close.
constexpr Seconds PatienceWithResign = 8s;

bool CloseIfOpen(WindowType window)
{
    // False means that there was nothing to close or that the window did not close, which lets the
    // back key tell whether it has done its work.
    if (!UI_Manager::Instance->IsWindowOpen(window))
        return false;
    Log::Info("[UI_InGameTopPanel] IsWindowOpen(WindowType." + wire::EnumName(window) + ')');
    return UI_Manager::Instance->CloseWindow(window);
}

} // namespace

void UI_InGamePanel::BackClicked()
{
    Log::Info("[UI_InGamePanel] BackClicked 1");
    // The key does nothing while a page loads. A native game counts as loaded from the start, so
    // it gets past this check at once.
    if (!currentView || !currentView->htmlGameLoaded)
        return;

    Log::Info("[UI_InGameTopPanel] BackClicked 2");
    // Both calls run before the test. Joined in one condition, the first success would skip the
    // second call and leave the options open.
    const bool closedConfirm = CloseIfOpen(WindowType::InGameResignConfirm);
    const bool closedOptions = CloseIfOpen(WindowType::InGameOptions);
    if (!closedConfirm && !closedOptions) {
        Log::Info("[UI_InGameTopPanel] OpenWindow(WindowType.InGameResignConfirm)");
        UI_Manager::Instance->OpenWindow(WindowType::InGameResignConfirm);
    }
}

void UI_InGamePanel::OptionsBtnClicked()
{
    if (currentView)
        UI_Manager::Instance->OpenWindow(WindowType::InGameOptions);
}

void UI_InGamePanel::ConfirmResignClicked()
{
    if (!currentView)
        return;

    // Set before the game hears of the resignation, and cleared again when the next game is made.
    isResignedByUser = true;
    UI_Manager::Instance->CloseWindow(WindowType::InGameResignConfirm);
    if (currentView->nativeGame) {
        currentView->nativeGame->SendResign();
        return;
    }
    // The timer is set before the call, so that the page's answer has a handle to cancel. It
    // belongs to the view and ends with it, so it cannot give up on a later game.
    JobHandle limit = CallAfter(currentView, PatienceWithResign, [this] { GiveUpOnPage(); });
    GamePage::ResignGame(*currentView->webView, [limit](const QVariant&) mutable { limit.Cancel(); });
}

void UI_InGamePanel::SetGameSound(bool on)
{
    // Only a page is told from here. The options window shows the new state and closes in either
    // case.
    if (currentView && currentView->webView)
        GamePage::SetAudioOptions(*currentView->webView, on);
    m_options->SetSoundOn(on);
    m_options->Close();
}

void UI_InGamePanel::SetChatBgColor(const QString& colorStr)
{
    const QColor color = Utility::HtmlColor(colorStr);
    m_screen->SetColor(color);
    lobby::gameChat->SetBackColor(color);
}
