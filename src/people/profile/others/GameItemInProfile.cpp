/*
 * Prepares a game's entry in a profile: its name, icon, level, progress bar and counts, each
 * worked out from the paired game and level records when asked. ForActiveGames builds the entries,
 * and the owner given there decides how some of them read.
 */
#include "people/profile/others/GameItemInProfile.h"

#include "messages/hub/GameCatalogue.h"
#include "messages/hub/PicturePaths.h"
#include "shell/UI_Manager.h"
#include "ui/text/Texts.h"

#include <algorithm>

namespace nimbo = common::nimbo;

QList<GameItemInProfile> GameItemInProfile::ForActiveGames(const Records<nimbo::GameConfigs::GameConfig>& games,
                                                           const Records<nimbo::GameLevelInfo>& levels, Owner owner)
{
    QList<GameItemInProfile> items;
    // Games and levels are matched by position, so i counts inactive games too, and a game without
    // a level at its position is left out. With games A, B, C, where B is inactive, and two
    // levels, only A is listed.
    for (std::size_t i = 0; i < games.size() && i < levels.size(); ++i) {
        const Record<nimbo::GameConfigs::GameConfig> game = games.At(qint64(i));
        if (!game->IsActive)
            continue;
        items.append(
            {.game = game, .level = levels.At(qint64(i)), .owner = owner, .remainingGamesShown = owner == Owner::Self});
    }
    return items;
}

QString GameItemInProfile::GameName() const
{
    return UI_Manager::LocalisedString(game->LocalisedName);
}

QString GameItemInProfile::Icon() const
{
    return nimbo::PicturePath(game->NameEn, game->ThumbnailUrl);
}

qreal GameItemInProfile::XpBarFill() const
{
    // Clamped in percent before dividing, so 45 gives 0.45 and 250 a full bar; dividing by 100.0
    // keeps the fraction.
    return std::clamp(level->Progress, 0, 100) / 100.0;
}

QString GameItemInProfile::XpBarText() const
{
    if (level->IsAtMaxLevel())
        return QStringLiteral("MAX");
    // With blanks around the slash, which in Persian puts the top level first.
    return Texts::Progress(level->Level, level->MaxLevel, Texts::Slash::Spaced);
}

QString GameItemInProfile::LevelText() const
{
    return Texts::Number(level->Level);
}

QString GameItemInProfile::ToNextLevelText() const
{
    return Texts::Number(level->RemainedWinCountToNextLevel);
}

QString GameItemInProfile::GamesCountTxt() const
{
    const QString count = Texts::Number(level->PlayCount);
    return owner == Owner::Other ? QStringLiteral("تعداد بازي : ") + count : count;
}

QString GameItemInProfile::WinsCountTxt() const
{
    return Texts::Number(level->WinCount);
}

bool GameItemInProfile::RemainingGamesShown() const
{
    // Shown for the own profile only, and hidden at the top level, where no next level is left to
    // win towards.
    return remainingGamesShown && !level->IsAtMaxLevel();
}
