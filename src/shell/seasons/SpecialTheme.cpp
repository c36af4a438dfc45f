/*
 * Shows or hides the seasonal art and, where configured, the mascot.
 */
#include "shell/seasons/SpecialTheme.h"

#include "shell/Ports.h"
#include "transport/session/NetworkManager.h"

// Over the tab windows, and under every page and pop-up.
SpecialTheme::SpecialTheme()
    : ViewObject(Layer::Footer)
{
    SetActive(false);
}

void SpecialTheme::ShowHide(bool show)
{
    static const QHash<int, QString> seasons{{1, "nowruz"}, {2, "yalda"}, {3, "winter"}, {4, "autumn"}};

    const auto configs = NetworkManager::Configs->Configs;
    const QString season = seasons.value(configs->Theme);
    // A theme number outside the table gives an empty name: the last season is kept, but the view
    // is hidden even when show is true.
    if (!season.isEmpty() && std::exchange(m_season, season) != season)
        emit seasonChanged();
    SetActive(show && !season.isEmpty());

    if (configs->Cat->IsActive)
        shell::mascot->ShowMascot(show);
}
