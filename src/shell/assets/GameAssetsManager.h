#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>

enum class SpriteName { NoIcon, AddFriend, Group, Coin, WatchAd };
enum class ColorName { White, Red, Blue, Black, C42, C61, C75, C9E, CBD, CE0, CF5, CFA };

// A small picture for SpriteIcon to draw: a drawing in its own colours, a glyph in the tint, or nothing.
struct Sprite {
    Q_GADGET
    QML_VALUE_TYPE(sprite)
    Q_PROPERTY(QString art MEMBER art)
    Q_PROPERTY(QString glyph MEMBER glyph)
    Q_PROPERTY(QColor tint MEMBER tint)

public:
    QString art;
    QString glyph;
    QColor tint = Qt::white;

    bool IsNull() const { return art.isEmpty() && glyph.isEmpty(); }
    bool operator==(const Sprite&) const = default;
};

// The pictures and colours that dialogs and banners ask for by name.
class GameAssetsManager {
public:
    static Sprite FindSprite(SpriteName name, ColorName tint = ColorName::White);
    static QColor FindColor(ColorName name);
    // The banner that is built in for a game. Most have none, since the content server holds theirs.
    static Sprite GetGameSprite(int gameId);
};
