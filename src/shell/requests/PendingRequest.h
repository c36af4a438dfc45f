#pragma once

#include "engine/Owner.h"
#include "engine/SceneObject.h"

#include <functional>
#include <memory>

class Routine;

// A Request on its way, with what is held for it. Screens use Request.
class PendingRequest : public SceneObject {
    Q_OBJECT

public:
    enum class Overlay { None, Delayed, Instant };

    struct Options {
        Owner owner;
        Overlay overlay = Overlay::None;
        std::function<void()> release;
        std::function<void()> lost;
    };

    using Sender = std::function<void(PendingRequest*)>;

    static void Start(Options options, Sender send);

    explicit PendingRequest(Options options);
    ~PendingRequest() override;

    // Lets go of all that is held, and says whether the owner is still there to be told.
    bool Finish();

private:
    struct OverlayHold;

    Routine SendWhenConnected(Sender send);
    void HoldOverlay();

    Options m_options;
    std::unique_ptr<OverlayHold> m_overlay;
};
