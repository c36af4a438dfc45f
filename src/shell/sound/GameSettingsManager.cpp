/*
 * Keeps the two volumes in the preferences and pushes them into the mixers, which pass the gain on
 * to their audio sources. Loading must come before the mixers are set, or they would start from
 * the defaults.
 */
#include "shell/sound/GameSettingsManager.h"

#include "platform/Display.h"
#include "platform/Preferences.h"
#include "ui/stage/Stage.h"

using platform::Preferences;

void GameSettingsManager::OnCreated()
{
    platform::Display::Instance->KeepAwake();
    Stage::Instance->SetMultiTouchEnabled(false);
    LoadSetting();
    SetMusicMixerVolume();
    SetSfxMixerVolume();
}

void GameSettingsManager::SwitchMusic()
{
    // A stored volume other than the default counts as off, so from -10 the next switch goes to
    // -2.
    music = GetMusic() ? AudioMixer::Off : musicDefaultVolume;
    SaveSetting();
    SetMusicMixerVolume();
}

void GameSettingsManager::SwitchSfx()
{
    sfx = GetSfx() ? AudioMixer::Off : sfxDefaultVolume;
    SaveSetting();
    SetSfxMixerVolume();
}

void GameSettingsManager::LoadSetting()
{
    music = Preferences::Instance->GetInt(musicKey, musicDefaultVolume);
    sfx = Preferences::Instance->GetInt(sfxKey, sfxDefaultVolume);
}

void GameSettingsManager::SaveSetting() const
{
    Preferences::Instance->SetInt(musicKey, music);
    Preferences::Instance->SetInt(sfxKey, sfx);
    Preferences::Instance->Save();
}
