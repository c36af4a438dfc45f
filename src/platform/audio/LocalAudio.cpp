#include "platform/audio/LocalAudio.h"

#include "platform/MutedWarnings.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

#include <map>

namespace platform {
namespace {

// The first look connects to the sound server, and Qt warns when there is none. For us that is no fault.
bool HasOutputDevice()
{
    [[maybe_unused]] static const bool connected = [] {
        const MutedWarnings muted;
        QMediaDevices::audioOutputs();
        return true;
    }();
    return !QMediaDevices::defaultAudioOutput().isNull();
}

class LocalVoice final : public Voice {
public:
    void Play(AudioClip clip, bool loop) override
    {
        Stop();
        if (loop)
            m_loop = clip;
        if (m_gain > 0)
            Start(clip);
    }

    void Stop() override
    {
        m_loop.reset();
        if (m_playing)
            std::exchange(m_playing, nullptr)->stop();
    }

    void SetGain(double gain) override
    {
        m_gain = static_cast<float>(gain);
        if (m_playing)
            m_playing->setVolume(m_gain);
        else if (m_loop && m_gain > 0)
            Start(*m_loop);
    }

private:
    void Start(AudioClip clip)
    {
        if (!HasOutputDevice())
            return;
        m_playing = &m_effects[clip.Path()];
        m_playing->setSource(QUrl("qrc" + clip.Path()));
        m_playing->setLoopCount(m_loop ? int(QSoundEffect::Infinite) : 1);
        m_playing->setVolume(m_gain);
        m_playing->play();
    }

    // Kept loaded, so that the second tap sounds without delay.
    std::map<QString, QSoundEffect> m_effects;
    QSoundEffect* m_playing = nullptr;
    // A loop that is asked for in silence starts when it can first be heard.
    std::optional<AudioClip> m_loop;
    float m_gain = 1;
};

} // namespace

std::unique_ptr<Voice> LocalAudio::CreateVoice()
{
    return std::make_unique<LocalVoice>();
}

} // namespace platform
