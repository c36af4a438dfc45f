#pragma once

#include "engine/Publication.h"

namespace platform {

// The device's screen.
class Display {
public:
    static inline Display* Instance;

    virtual ~Display() = default;

    // Keeps it from going to sleep for as long as the app runs.
    virtual void KeepAwake() = 0;

private:
    Publication<Display> m_publication{Instance, this};
};

class LocalDisplay final : public Display {
public:
    void KeepAwake() override;
};

} // namespace platform
