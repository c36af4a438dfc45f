#pragma once

#include "engine/Publication.h"
#include "lobby/native/PimoraNativeGame.h"

#include <functional>

// Makes one native game under its parent.
using NativeGameTemplate = std::function<PimoraNativeGame*(SceneObject& parent)>;

template <std::derived_from<PimoraNativeGame> Game, class... Args>
NativeGameTemplate TemplateOf(Args... args)
{
    return [args...](SceneObject& parent) { return parent.Create<Game>(args...); };
}

struct NativeGame {
    int gameId = 0;
    std::vector<NativeGameTemplate> templates; // by the ID of a room's skin; the first is for rooms without one
};

// The table of the games that are built into the app, which app/ fills. It outlives every scene.
class NativeGamesHolder : public SceneObject {
public:
    static inline NativeGamesHolder* instance = nullptr;

    NativeGamesHolder();

    // An unknown game is played as the first one, and an unknown skin as none. Empty only when the table is.
    NativeGameTemplate GetNativeGameTemplate(int gameId, int skinIndex) const;

    std::vector<NativeGame> nativeGames;

private:
    std::optional<Publication<NativeGamesHolder>> m_publication;
};
