/*
 * Takes one request from the wait for a connection to its answer or its loss. Start creates an
 * object under the persistent scene, and its routine waits, holds the overlay, subscribes to the
 * connection's status and only then calls the sender. An answer and a lost connection both end in
 * Finish.
 */
#include "shell/requests/PendingRequest.h"

#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "shell/UI_Manager.h"
#include "shell/windows/UI_LoadingPanel.h"
#include "transport/session/NetworkManager.h"

struct PendingRequest::OverlayHold : UI_LoadingPanel::Hold {
    using Hold::Hold;
};

// Not under its owner, because it must outlast a window that closes meanwhile in order to release the overlay.
void PendingRequest::Start(Options options, Sender send)
{
    auto* pending = SceneManager::Instance->Persistent().Create<PendingRequest>(std::move(options));
    StartRoutine(pending, pending->SendWhenConnected(std::move(send)));
}

PendingRequest::PendingRequest(Options options)
    : m_options(std::move(options))
{
}

PendingRequest::~PendingRequest() = default;

bool PendingRequest::Finish()
{
    // Released before the callbacks run, so they find the overlay already let go. The options are
    // still read after Destroy, which therefore must not delete the object on the spot.
    m_overlay.reset();
    Destroy();
    if (m_options.owner && m_options.release)
        m_options.release();
    return static_cast<bool>(m_options.owner);
}

Routine PendingRequest::SendWhenConnected(Sender send)
{
    if (!NetworkManager::IsConnected()) {
        HoldOverlay();
        // The wait also ends when the owner goes, so a screen closed while offline sends nothing.
        co_await WaitWhile([this] { return m_options.owner && !NetworkManager::IsConnected(); });
    }
    if (!m_options.owner) {
        Finish();
        co_return;
    }

    // Once more after a wait, because an authentication hides the overlay completely.
    HoldOverlay();
    NetworkManager::ServerStatusUpdate.Subscribe(this, [this](NetworkManager::ServerStatusMessage state) {
        using enum NetworkManager::ServerStatusMessage;
        // Finish comes before lost, so the release callback runs first, and a vanished owner stops
        // the chain.
        if ((state == Disconnected || state == Connecting) && Finish() && m_options.lost)
            m_options.lost();
    });
    send(this);
}

void PendingRequest::HoldOverlay()
{
    // The new hold is built before the assignment drops the old one, so the overlay is held
    // without a gap.
    if (m_options.overlay != Overlay::None && UI_Manager::Instance)
        m_overlay
            = std::make_unique<OverlayHold>(*UI_Manager::Instance->loadingPanel, m_options.overlay == Overlay::Instant);
}
