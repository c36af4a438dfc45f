#pragma once

#include "platform/audio/Audio.h"

#include <QObject>

class AudioMixer;

// Plays one clip at a time, and falls silent when it is destroyed and while the app is in the background.
//
//     AudioSource timer{AudioClip{"quiz-timer"}, &GameSettingsManager::Instance->sfxMixer};
class AudioSource : public QObject {
public:
    explicit AudioSource(AudioClip sound = {}, AudioMixer* mixer = nullptr);

    // From the clip's start, cutting off whatever this source was playing.
    void Play();
    void Stop();
    // By the app's clock, so the answer is the same when muted or without a loudspeaker.
    bool IsPlaying() const { return Clock::Instance->Now() < m_endsAt; }

    void SetMuted(bool muted);
    bool IsMuted() const { return m_muted; }
    // From 0 to 1.
    void SetVolume(double volume);
    double Volume() const { return m_volume; }

    // For the next Play.
    AudioClip clip;
    bool loop = false;

private:
    void ApplyGain();

    std::unique_ptr<platform::Voice> m_voice = platform::Audio::Instance->CreateVoice();
    AppTime m_endsAt = AppTime::min();
    double m_volume = 1;
    double m_mixerGain = 1;
    bool m_muted = false;
};
