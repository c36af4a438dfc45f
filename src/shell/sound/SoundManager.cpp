/*
 * Plays effects and music through two separate sources, so a new effect cuts off the last one but
 * leaves the music alone.
 */
#include "shell/sound/SoundManager.h"

#include "engine/Tween.h"
#include "platform/Preferences.h"
#include "shell/Ports.h"

SoundManager::SoundManager()
{
    // The mute settings are read only here, so a later change must reach the sources through
    // SetMuted.
    const platform::Preferences& preferences = *platform::Preferences::Instance;
    sfxAudio.SetMuted(preferences.GetInt(SfxMuteKey) == 1);
    musicAudio.SetMuted(preferences.GetInt(MusicMuteKey) == 1);
    musicAudio.loop = true;
}

void SoundManager::PlaySfx(AudioClip clip)
{
    if (!Instance)
        return;
    Instance->sfxAudio.clip = clip;
    Instance->sfxAudio.Play();
}

void SoundManager::PlaySfxIfIdle(AudioClip clip)
{
    if (Instance && !Instance->sfxAudio.IsPlaying())
        PlaySfx(clip);
}

void SoundManager::PlayTabSfx()
{
    PlaySfxIfIdle(tabSfx);
}

void SoundManager::PlayReceivedMessageSfx()
{
    if (!shell::gameScreen->IsGameOpen())
        PlaySfxIfIdle(receivedMessageSfx);
}

void SoundManager::PlayGroupMessageSfx()
{
    if (!shell::gameScreen->IsGameOpen())
        PlaySfx(groupMessageSfx);
}

void SoundManager::PlayFindMatchSfx()
{
    PlaySfx(findMatchSfx);
    MusicFadeOut();
}

void SoundManager::StartMusic()
{
    // Starts the clip again at the current volume, so after a fade-out it stays inaudible until
    // MusicFadeIn.
    if (Instance)
        Instance->musicAudio.Play();
}

void SoundManager::FadeMusicTo(double volume)
{
    if (!Instance)
        return;
    AudioSource& music = Instance->musicAudio;
    // Without this, two tweens would set the volume against each other. The new one starts from
    // the current volume: a fade-in that interrupts at 0.4 goes from 0.4 to 1.
    Instance->m_fade.Cancel();
    Instance->m_fade = StartTween(
        Instance, {.from = music.Volume(), .to = volume, .duration = 1s, .onUpdate = [&music](double value) {
                       music.SetVolume(value);
                   }});
}
