#pragma once

#include "engine/Publication.h"
#include "platform/audio/AudioClip.h"

#include <memory>

namespace platform {

// Plays one clip at a time. Voices sound together, and each falls silent when it is destroyed.
class Voice {
public:
    virtual ~Voice() = default;

    // From the clip's start, cutting off whatever was playing.
    virtual void Play(AudioClip clip, bool loop) = 0;
    virtual void Stop() = 0;
    // From 0, which is silence, to 1. It holds for later clips too.
    virtual void SetGain(double gain) = 0;
};

// The loudspeaker. It reports nothing back, so the app behaves the same on a device that has none.
class Audio {
public:
    static inline Audio* Instance;

    virtual ~Audio() = default;

    virtual std::unique_ptr<Voice> CreateVoice() = 0;

private:
    Publication<Audio> m_publication{Instance, this};
};

} // namespace platform
