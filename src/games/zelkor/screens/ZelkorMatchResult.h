/*
 * Declares the panel shown at the end of a quiz and the row type it uses for each player. The rows
 * are copies made in the constructor, so they keep the standing of that moment, while the game's
 * name and the clicks go back to the logic and its config. Only the name and the particles can
 * change while the panel is up, each with its own signal.
 */
#pragma once

#include "games/zelkor/ZelkorLogic.h"
#include "shell/sound/AudioSource.h"

// A player's line of the result panel.
struct ZelkorResultRow {
    // Lets QML read the struct by value. The macro ends in a private section, which is why
    // `public:` follows the properties.
    Q_GADGET
    QML_VALUE_TYPE(zelkorResultRow)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString avatar MEMBER avatar CONSTANT)
    Q_PROPERTY(QString corrects MEMBER corrects CONSTANT)
    Q_PROPERTY(int score MEMBER score CONSTANT)
    Q_PROPERTY(bool isMe MEMBER isMe CONSTANT)
    Q_PROPERTY(bool resigned MEMBER resigned CONSTANT)

public:
    // RowOf fills these with designated initialisers, which need public members and this order.
    QString name;
    QString avatar;
    QString corrects; // "8/10"
    int score = 0;
    bool isMe = false;
    bool resigned = false;
};

// The panel that ends a quiz. It covers the table until its OK closes the game.
class ZelkorMatchResult : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the quiz's screen")
    Q_PROPERTY(bool isWin READ IsWin CONSTANT)
    Q_PROPERTY(bool isDraw READ IsDraw CONSTANT)
    Q_PROPERTY(QString gameName READ GameName NOTIFY languageChanged)
    Q_PROPERTY(QString gameImage READ GameImage CONSTANT)
    Q_PROPERTY(ZelkorResultRow winner MEMBER m_winner CONSTANT)
    Q_PROPERTY(ZelkorResultRow loser MEMBER m_loser CONSTANT)
    Q_PROPERTY(bool winParticles MEMBER winParticles NOTIFY particlesShown)

public:
    // Keeps a reference to the logic, which must outlive the panel.
    ZelkorMatchResult(ZelkorLogic& logic, nimbo::GameResult gameResult);

    // A result that is neither Win nor Draw is treated as a defeat.
    bool IsWin() const { return result == nimbo::GameResult::Win; }
    bool IsDraw() const { return result == nimbo::GameResult::Draw; }
    QString GameName() const;
    QString GameImage() const;

    Q_INVOKABLE void OpponentClicked();
    Q_INVOKABLE void OkClicked() { m_logic.CloseAfterResult(); }

signals:
    void languageChanged();
    void particlesShown();

private:
    void OnCreated() override;
    void PlayResultSfx();
    void ShowParticles();

    ZelkorLogic& m_logic;
    // Must stay above the rows and m_sound, whose initialisers depend on it through IsWin.
    const nimbo::GameResult result;
    ZelkorResultRow m_winner; // the opponent after a draw
    ZelkorResultRow m_loser;
    // Turns true only after a win, once the fanfare's delay is over.
    bool winParticles = false;
    AudioSource m_sound;
};
