// How a tap on another player's avatar leads to their profile.

#include "engine/DelayedCall.h"
#include "engine/Log.h"
#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "transport/session/NetworkManager.h"

namespace {

constexpr Seconds PauseBeforeProfile = 0.2s;

// Opens the profile first and hides the game only if that worked. In the other order, a window
// that did not open would leave the player with neither.
void OpenProfileOverGame(int friendId)
{
    constexpr bool fromGame = true;
    // Only the profile's own back action brings the game back.
    if (!UI_Manager::Instance->OpenWindow(WindowType::OthersProfile, {friendId, fromGame}))
        return;
    shell::gameScreen->ShowOrHideWebview(false);
    UI_Manager::Instance->ToggleShowHideInGameCanvas(false);
}

} // namespace

void UI_Manager::SetAvatarButtonHandler(std::function<void()>& avatarButton, int friendId)
{
    // Only the id is captured; the manager is looked up at the moment of the tap.
    avatarButton = [friendId] { Instance->AvatarClicked(friendId); };
}

void UI_Manager::AvatarClicked(int friendId)
{
    // A bot has no profile to open, so a tap on one does nothing.
    if (friendId != BotId)
        OpenWindow(WindowType::OthersProfile, {friendId});
}

void UI_Manager::AvatarClickedInGame(int friendId)
{
    const auto open = [this, friendId] {
        Log::Info(QString("AvatarClickedInGame ID: %1").arg(friendId));
        // Checked inside the callback, so the active user is read after the connection is up. Ids
        // of zero or below and the player's own id open nothing.
        if (friendId > 0 && friendId != NetworkManager::ActiveUser->ID)
            CallAfter(this, PauseBeforeProfile, [friendId] { OpenProfileOverGame(friendId); });
    };
    NetworkManager::DoSomethingAfterConnected({this, open});
}
