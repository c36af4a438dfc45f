#pragma once

#include "messages/hub/Configuration.h"
#include "messages/hub/Levels.h"

#include <QObject>
#include <QQmlEngine>

// One game's line of a profile, the own or another player's: the player's level in that game, the way to the next one,
// and how often they played and won it. A plain value that writes its texts when the view reads them, so that they
// come in the language of the moment. Its button does nothing.
struct GameItemInProfile {
    Q_GADGET
    QML_VALUE_TYPE(gameItemInProfile)
    Q_PROPERTY(QString gameName READ GameName CONSTANT)
    Q_PROPERTY(QString icon READ Icon CONSTANT)
    Q_PROPERTY(qreal xpBarFill READ XpBarFill CONSTANT)
    Q_PROPERTY(QString xpBarText READ XpBarText CONSTANT)
    Q_PROPERTY(QString levelText READ LevelText CONSTANT)
    Q_PROPERTY(QString toNextLevelText READ ToNextLevelText CONSTANT)
    Q_PROPERTY(QString gamesCountTxt READ GamesCountTxt CONSTANT)
    Q_PROPERTY(QString winsCountTxt READ WinsCountTxt CONSTANT)
    Q_PROPERTY(bool remainingGamesShown READ RemainingGamesShown CONSTANT)

public:
    // Whose profile the line is on. Another player's counts its games under a label and leaves out what is left to
    // the next level.
    enum class Owner { Self, Other };

    // One line for each active game of the configuration, with the entry of `levels` at that game's own index; an
    // index that `levels` lacks gets no line.
    static QList<GameItemInProfile> ForActiveGames(const Records<common::nimbo::GameConfigs::GameConfig>& games,
                                                   const Records<common::nimbo::GameLevelInfo>& levels, Owner owner);

    QString GameName() const;
    QString Icon() const;
    qreal XpBarFill() const;
    QString XpBarText() const;
    QString LevelText() const;
    QString ToNextLevelText() const;
    QString GamesCountTxt() const;
    QString WinsCountTxt() const;
    // The wins left to the next level, on the own profile; at the top level, where the bar says so, not at all.
    bool RemainingGamesShown() const;

    Record<common::nimbo::GameConfigs::GameConfig> game;
    Record<common::nimbo::GameLevelInfo> level;
    Owner owner = Owner::Self;
    bool remainingGamesShown = true;
};
