// The sound and music switches of the own profile's settings page.

#include "people/profile/UI_RegisterLoginPanel.h"
#include "people/profile/settings/Window_ProfileSetting.h"
#include "platform/Preferences.h"
#include "shell/sound/SoundManager.h"

namespace {

constexpr int Muted = 1;
constexpr int Audible = 0;

// Takes the state from the audio source itself, so that what is saved matches what is heard.
void Store(const QString& key, const AudioSource& source)
{
    platform::Preferences::Instance->SetInt(key, source.IsMuted() ? Muted : Audible);
}

} // namespace

void UI_RegisterLoginPanel::SoundToggleClicked()
{
    if (!SoundManager::Instance)
        return;
    AudioSource& sfx = SoundManager::Instance->sfxAudio;
    // Flipped before the call below, which saves and shows the state that it finds.
    sfx.SetMuted(!sfx.IsMuted());
    SetSfxBtnView();
}

void UI_RegisterLoginPanel::musicToggleClicked()
{
    if (!SoundManager::Instance)
        return;
    AudioSource& music = SoundManager::Instance->musicAudio;
    music.SetMuted(!music.IsMuted());
    SetMusicBtnView();
}

// Also writes the preference, not just the look, so each call stores the current state. It is
// saved before the page is told to read again.
void UI_RegisterLoginPanel::SetSfxBtnView()
{
    if (!SoundManager::Instance)
        return;
    Store(SoundManager::SfxMuteKey, SoundManager::Instance->sfxAudio);
    settingPanel->SoundViewChanged();
}

// The counterpart for music, under a key of its own, so the two switches are remembered
// independently.
void UI_RegisterLoginPanel::SetMusicBtnView()
{
    if (!SoundManager::Instance)
        return;
    Store(SoundManager::MusicMuteKey, SoundManager::Instance->musicAudio);
    settingPanel->SoundViewChanged();
}
