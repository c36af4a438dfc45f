#pragma once

// Where a view lies, from the bottom to the top. Within a layer, the view shown last lies on top.
enum class Layer {
    Scene,
    TabWindows,
    Footer,
    Pages,
    Header,
    Popups,
    Game,
    GameWindows,
    Matchmaking,
    Tutorial,
    Celebrations, // level-up and achievement pop-ups
    Dialogs,
    FlyIns,  // rewards on their way to the header
    Notices, // banners and toasts
    LoadingOverlay,
    Advert, // stands for a screen of the advert network's own

    Embedded, // on no layer of its own, but in a ViewHost of another view
};
