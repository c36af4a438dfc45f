/*
 * Counts pending operations and keeps the overlay active until the count returns to 0. Hold pairs
 * Show with Hide by its lifetime, and the fade only changes the look.
 */
#include "shell/windows/UI_LoadingPanel.h"

#include "engine/Log.h"
#include "engine/Tween.h"

namespace {

constexpr Seconds InvisibleFor = 0.5s;
constexpr Seconds FadeDuration = 0.3s;
constexpr double FullDim = 154.0 / 255;

} // namespace

UI_LoadingPanel::Hold::Hold(UI_LoadingPanel& panel, bool showInstantly)
    : m_panel(&panel)
    , m_clearings(panel.m_clearings)
{
    panel.Show(showInstantly);
}

UI_LoadingPanel::Hold::~Hold()
{
    // HideCompletely has already dropped this hold's count. Without the comparison, an old hold
    // ending later would take away the count of a newer one.
    if (m_panel && m_panel->m_clearings == m_clearings)
        m_panel->Hide();
}

void UI_LoadingPanel::Show(bool showInstantly)
{
    Log::Info("++ show loading ++");
    SetActive(true);
    // Starts over on each Show, even if the overlay is already visible.
    FadeIn(showInstantly);
    ++loadingsCount;
}

void UI_LoadingPanel::Hide()
{
    Log::Info("-- hide loading --");
    if (--loadingsCount < 0) {
        Log::Warning("LoadingCount less than 0");
        loadingsCount = 0;
    }
    if (loadingsCount == 0)
        SetActive(false);
}

void UI_LoadingPanel::HideCompletely()
{
    Log::Info("-*- hide loading completely -*-");
    Log::Info("HideLoadingCompletely");
    loadingsCount = 0;
    ++m_clearings;
    SetActive(false);
}

void UI_LoadingPanel::OnDeactivated()
{
    UI_WindowBase::OnDeactivated();
    // Otherwise a delayed fade could still change the look after the overlay has gone.
    m_fade.Cancel();
}

void UI_LoadingPanel::FadeIn(bool instantly)
{
    m_fade.Cancel();
    // Clears what the last run left, for the time until the delay is over.
    SetLook(0, false);
    m_fade = StartTween(this, {.to = FullDim,
                               .duration = FadeDuration,
                               .delay = instantly ? 0s : InvisibleFor,
                               .onUpdate = [this](double dim) { SetLook(dim, true); }});
}

void UI_LoadingPanel::SetLook(double dim, bool showsDots)
{
    m_dim = dim;
    m_showsDots = showsDots;
    emit changed();
}
