/*
 * Drives one platform voice, whose gain joins the source's own volume, the mixer's gain and
 * silence while muted or paused. A change to one of these ends in ApplyGain.
 */
#include "shell/sound/AudioSource.h"

#include "platform/Lifecycle.h"
#include "shell/sound/AudioMixer.h"

AudioSource::AudioSource(AudioClip sound, AudioMixer* mixer)
    : clip(sound)
{
    if (mixer) {
        // Read at once, because the event tells only of later changes.
        m_mixerGain = mixer->Gain();
        mixer->Changed.Subscribe(this, [this](double gain) {
            m_mixerGain = gain;
            ApplyGain();
        });
    }
    connect(platform::Lifecycle::Instance, &platform::Lifecycle::PauseChanged, this, &AudioSource::ApplyGain);
    ApplyGain();
}

void AudioSource::Play()
{
    // For a looping clip, max() keeps IsPlaying true until Stop or another Play.
    m_endsAt = loop ? AppTime::max() : Clock::Instance->After(clip.Length());
    m_voice->Play(clip, loop);
}

void AudioSource::Stop()
{
    m_endsAt = AppTime::min();
    m_voice->Stop();
}

void AudioSource::SetMuted(bool muted)
{
    m_muted = muted;
    ApplyGain();
}

void AudioSource::SetVolume(double volume)
{
    m_volume = volume;
    ApplyGain();
}

void AudioSource::ApplyGain()
{
    const bool silent = m_muted || platform::Lifecycle::Instance->IsPaused();
    m_voice->SetGain(silent ? 0 : m_volume * m_mixerGain);
}
