/*
 * Publishes the first holder made, and finds the template for a game and skin in its table.
 */
#include "lobby/native/NativeGamesHolder.h"

NativeGamesHolder::NativeGamesHolder()
{
    // A later holder must not replace the table that has been filled.
    if (!instance)
        m_publication.emplace(instance, this);
}

NativeGameTemplate NativeGamesHolder::GetNativeGameTemplate(int gameId, int skinIndex) const
{
    auto game = std::ranges::find(nativeGames, gameId, &NativeGame::gameId);
    if (game == nativeGames.end()) {
        game = nativeGames.begin();
        // The skin was meant for the unknown game, so it must not pick from the first game's list.
        skinIndex = 0;
    }
    // Only an empty table still gives end() here, since begin() then equals it.
    if (game == nativeGames.end() || game->templates.empty())
        return {};
    return game->templates[skinIndex >= 0 && skinIndex < std::ssize(game->templates) ? skinIndex : 0];
}
