/*
 * Fills the result panel and plays its finish. The constructor copies both players into rows and
 * picks the sound by the result; once the panel is created, a short delay leads to the sound and
 * the particles, unless the game was a draw. Names and pictures of the game are looked up when QML
 * asks for them.
 */
#include "games/zelkor/screens/ZelkorMatchResult.h"

#include "engine/DelayedCall.h"
#include "lobby/native/GamesCommon.h"
#include "messages/hub/PicturePaths.h"
#include "shell/UI_Manager.h"
#include "shell/sound/GameSettingsManager.h"
#include "shell/sound/SoundManager.h"
#include "ui/text/LocalizationManager.h"

namespace {

constexpr AudioClip victorySfx{"quiz-victory"};
constexpr AudioClip loseSfx{"quiz-defeat"};

// The cup has landed by then.
constexpr auto FanfareDelay = 400ms;

// Leaves `resigned` false. With 8 right answers out of 10 questions, `corrects` reads "8/10".
ZelkorResultRow RowOf(const ZelkorPlayerHelper& player, int questionsCount)
{
    return {.name = player.playerInfo.Nickname,
            .avatar = GamesCommon::AvatarUrl(player.playerInfo),
            .corrects = QString("%1/%2").arg(player.corrects).arg(questionsCount),
            .score = player.score,
            .isMe = player.isMe};
}

} // namespace

// The initialisers call IsWin, which works because `result` is declared, and so set, before the
// rows and the sound.
ZelkorMatchResult::ZelkorMatchResult(ZelkorLogic& logic, nimbo::GameResult gameResult)
    : ViewObject(Layer::Embedded)
    , m_logic(logic)
    , result(gameResult)
    , m_winner(RowOf(IsWin() ? logic.GetPlayer() : logic.GetOpponent(), logic.GetQuestionsCount()))
    , m_loser(RowOf(IsWin() ? logic.GetOpponent() : logic.GetPlayer(), logic.GetQuestionsCount()))
    , m_sound(IsWin() ? victorySfx : loseSfx, &GameSettingsManager::Instance->sfxMixer)
{
    m_loser.resigned = logic.GetOpponent().resigned;
}

void ZelkorMatchResult::OnCreated()
{
    connect(LocalizationManager::Instance, &LocalizationManager::LanguageChanged, this,
            &ZelkorMatchResult::languageChanged);
    // A draw stays silent and without particles, although m_sound holds the defeat clip then, as
    // for anything that is not a win.
    if (!IsDraw()) {
        CallAfter(this, FanfareDelay, [this] {
            PlayResultSfx();
            ShowParticles();
        });
    }
}

void ZelkorMatchResult::PlayResultSfx()
{
    // Asked when the sound is due, so a mute during the delay still counts.
    if (!SoundManager::Instance->sfxAudio.IsMuted())
        m_sound.Play();
}

void ZelkorMatchResult::ShowParticles()
{
    // After a defeat the flag stays false, but the signal goes out all the same.
    winParticles = IsWin();
    emit particlesShown();
}

QString ZelkorMatchResult::GameName() const
{
    return UI_Manager::LocalisedString(ZelkorLogic::config.zelkorConfig->LocalisedName);
}

QString ZelkorMatchResult::GameImage() const
{
    const auto& game = ZelkorLogic::config.zelkorConfig;
    // Built from the English name, so the picture does not change with the language.
    return nimbo::PicturePath(game->NameEn, game->IconURL);
}

void ZelkorMatchResult::OpponentClicked()
{
    m_logic.gamesCommonBridge->ShowPlayerProfile(m_logic.GetOpponent().playerInfo.ID);
}
