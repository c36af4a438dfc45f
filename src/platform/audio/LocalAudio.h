#pragma once

#include "platform/audio/Audio.h"

namespace platform {

// Sound through Qt Multimedia, which is left untouched until something is to be heard.
class LocalAudio final : public Audio {
public:
    std::unique_ptr<Voice> CreateVoice() override;
};

} // namespace platform
