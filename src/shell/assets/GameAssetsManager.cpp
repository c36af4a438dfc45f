/*
 * Answers sprite and colour names from constant tables that are built on first use. A name without
 * an entry is logged and gets a fallback, a blank sprite or white, so callers need not handle
 * failure.
 */
#include "shell/assets/GameAssetsManager.h"

#include "engine/Log.h"

#include <map>

Sprite GameAssetsManager::FindSprite(SpriteName name, ColorName tint)
{
    static const std::map<SpriteName, Sprite> sprites{
        {SpriteName::NoIcon, {}},
        {SpriteName::AddFriend, {.glyph = "person_add"}},
        {SpriteName::Group, {.glyph = "group"}},
        {SpriteName::Coin, {.art = "coin"}},
        {SpriteName::WatchAd, {.glyph = "ondemand_video"}},
    };

    // NoIcon has its own entry, so asking for a blank picture on purpose logs no error.
    const auto found = sprites.find(name);
    if (found == sprites.end())
        Log::Error("Returning null sprite!");
    // A copy, because the tint belongs to this request and the table is shared.
    Sprite sprite = found != sprites.end() ? found->second : Sprite{};
    sprite.tint = FindColor(tint);
    return sprite;
}

QColor GameAssetsManager::FindColor(ColorName name)
{
    static const std::map<ColorName, QRgb> colors{
        {ColorName::White, 0xFFFFFF}, {ColorName::Red, 0xD22F4B}, {ColorName::Blue, 0x2F7BF5},
        {ColorName::Black, 0x000000}, {ColorName::C42, 0x424242}, {ColorName::C61, 0x616161},
        {ColorName::C75, 0x757575},   {ColorName::C9E, 0x9E9E9E}, {ColorName::CBD, 0xBDBDBD},
        {ColorName::CE0, 0xE0E0E0},   {ColorName::CF5, 0xF5F5F5}, {ColorName::CFA, 0xFAFAFA},
    };

    if (const auto found = colors.find(name); found != colors.end())
        return QColor::fromRgb(found->second);
    Log::Error("Returning white color!");
    return Qt::white;
}

Sprite GameAssetsManager::GetGameSprite(int gameId)
{
    constexpr int TutorialGameId = 2;
    // Any game but 2 gets a sprite for which IsNull() is true.
    return gameId == TutorialGameId ? Sprite{.art = "logo"} : Sprite{};
}
