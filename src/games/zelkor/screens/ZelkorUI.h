/*
 * Presents one quiz table to its view as properties and takes the view's button presses as
 * invokable methods. Yes and no go straight to zelkorLogic, and the private slots take what comes
 * back: a start, a score change, a new question, a scored answer. Related properties share one
 * change signal, so code that alters a field behind them has to emit that signal afterwards, or
 * the view keeps showing the old value.
 */
#pragma once

#include "games/zelkor/ZelkorLogic.h"
#include "games/zelkor/screens/ZelkorAvatarHolder.h"

class ZelkorSoundManager;

// The quiz's table. It follows the quiz's flow with corners, banners, effects and sounds, and passes the presses back.
class ZelkorUI : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the quiz")
    Q_PROPERTY(ZelkorLogic* zelkorLogic MEMBER zelkorLogic CONSTANT)
    Q_PROPERTY(ZelkorAvatarHolder* playerAvatarHolder MEMBER playerAvatarHolder CONSTANT)
    Q_PROPERTY(ZelkorAvatarHolder* opponentAvatarHolder MEMBER opponentAvatarHolder CONSTANT)
    Q_PROPERTY(QString background READ Background NOTIFY tableChanged)
    Q_PROPERTY(Lettering lettering READ QuestionLettering NOTIFY tableChanged)
    Q_PROPERTY(int negativePoint READ NegativePoint NOTIFY tableChanged)
    Q_PROPERTY(bool showsPrize READ ShowsPrize NOTIFY tableChanged)
    Q_PROPERTY(int prizeValue READ PrizeValue NOTIFY tableChanged)
    Q_PROPERTY(int cardTransition READ CardTransition CONSTANT)
    Q_PROPERTY(Banner banner MEMBER m_banner NOTIFY bannerChanged)
    Q_PROPERTY(bool saidYes READ SaidYes NOTIFY bannerChanged)
    Q_PROPERTY(bool saidNo READ SaidNo NOTIFY bannerChanged)
    Q_PROPERTY(QVariantList effects MEMBER m_effects NOTIFY effectsChanged)
    Q_PROPERTY(ViewObject* matchResult MEMBER m_matchResult NOTIFY matchResultChanged)
    Q_PROPERTY(bool musicOn READ IsMusicOn NOTIFY switchesChanged)
    Q_PROPERTY(bool sfxOn READ IsSfxOn NOTIFY switchesChanged)

public:
    // The question's colour, which only outside custom rooms tells whether the game has begun.
    enum class Lettering { Waiting, Playing, PlainSkin, TileworkSkin };
    Q_ENUM(Lettering)

    enum class Banner { None, GameStarted, CorrectAnswer, WrongAnswer, TimesUp };
    Q_ENUM(Banner)

    explicit ZelkorUI(ZelkorLogic& logic);

    // A drawing of assets/art. More room types than there are backgrounds take them in turn.
    QString Background() const;
    Lettering QuestionLettering() const;
    int NegativePoint() const { return ZelkorLogic::config.negativePoint; }
    bool ShowsPrize() const { return prizeValue.has_value(); }
    // Gives 0 when there is no prize, and a real prize may be 0 too, so ShowsPrize is what tells
    // the two apart.
    int PrizeValue() const { return prizeValue.value_or(0); }
    // Dividing by 1ms turns the duration into a plain number of milliseconds for the view; 0.25 s
    // would give 250.
    int CardTransition() const { return qRound(ZelkorRound::CardTransition / 1ms); }
    // An empty optional equals no value, so without an answer both SaidYes and SaidNo are false.
    bool SaidYes() const { return m_answer == ZelkorAnswer::Yes; }
    bool SaidNo() const { return m_answer == ZelkorAnswer::No; }
    // Both switches are read from the bridge on each call and have no copy here, so
    // switchesChanged is what makes the view read them again.
    bool IsMusicOn() const { return GamesCommonBridge::GetMusic(); }
    bool IsSfxOn() const { return GamesCommonBridge::GetSfx(); }

    Q_INVOKABLE void YesClicked() { zelkorLogic->UserAnswered(ZelkorAnswer::Yes); }
    Q_INVOKABLE void NoClicked() { zelkorLogic->UserAnswered(ZelkorAnswer::No); }
    Q_INVOKABLE void MusicClicked();
    Q_INVOKABLE void SfxClicked();

signals:
    void tableChanged();
    // Stands for the banner and its answer together, so m_banner and m_answer must both be set
    // before it is emitted.
    void bannerChanged();
    void effectsChanged();
    void matchResultChanged();
    void switchesChanged();

private:
    void SetTableUI(const nimbo::ShortUserInfo& player);
    void GameStarted(const nimbo::GameStart& start);
    void SetScore(const ZelkorScoreChange& change);
    void SetNewQuestion(int index);
    void ShowAnswer(const ZelkorScoredAnswer& scored);
    void CreateMatchResultPanel(nimbo::GameResult result);
    void ShowBanner(Banner banner, std::optional<ZelkorAnswer> answer = {});
    void PlaceEffect(ViewObject* effect);

    // The pointers to the logic and the two holders are fixed at construction, which is what lets
    // their properties be CONSTANT.
    ZelkorLogic* const zelkorLogic;
    ZelkorAvatarHolder* const playerAvatarHolder;
    ZelkorAvatarHolder* const opponentAvatarHolder;
    ZelkorSoundManager* const zelkorSfxManager;
    std::optional<int> prizeValue;
    // Exposed with MEMBER, as are m_effects and m_matchResult: a plain assignment from C++ emits
    // nothing by itself.
    Banner m_banner = Banner::None;
    std::optional<ZelkorAnswer> m_answer; // that the banner is about
    JobHandle m_bannerOutro;
    QVariantList m_effects;
    ViewObject* m_matchResult = nullptr;
};
