/*
 * Connects the quiz's logic to what is on the screen. The constructor subscribes to the logic and
 * its round; from then on their events drive the two avatar holders, the sounds, the banner, the
 * passing effects and finally the result panel. Banners all go through ShowBanner and effects
 * through PlaceEffect, which keep the state that QML reads.
 */
#include "games/zelkor/screens/ZelkorUI.h"

#include "engine/DelayedCall.h"
#include "games/zelkor/screens/NegativePointVfx.h"
#include "games/zelkor/screens/ZelkorMatchResult.h"
#include "games/zelkor/screens/ZelkorScoreSumUp.h"
#include "games/zelkor/screens/ZelkorSoundManager.h"
#include "messages/hub/Resources.h"

namespace {

constexpr std::array backgrounds{"quiz/table-stage", "quiz/table-volcano"};

constexpr auto StartBannerTime = 1200ms;

} // namespace

ZelkorUI::ZelkorUI(ZelkorLogic& logic)
    : ViewObject(Layer::Embedded)
    , zelkorLogic(&logic)
    , playerAvatarHolder(Create<ZelkorAvatarHolder>(*logic.gamesCommonBridge))
    , opponentAvatarHolder(Create<ZelkorAvatarHolder>(*logic.gamesCommonBridge))
    , zelkorSfxManager(Create<ZelkorSoundManager>())
{
    logic.WasSetUp.Subscribe(this, &ZelkorUI::SetTableUI);
    logic.GameStarted.Subscribe(this, &ZelkorUI::GameStarted);
    logic.ScoreChanged.Subscribe(this, &ZelkorUI::SetScore);
    logic.AnswerScored.Subscribe(this, &ZelkorUI::ShowAnswer);
    logic.GameEnded.Subscribe(this, &ZelkorUI::CreateMatchResultPanel);

    connect(logic.round, &ZelkorRound::transitionStarted, this, &ZelkorUI::SetNewQuestion);
    connect(logic.round, &ZelkorRound::timeRanOut, this, [this] { ShowBanner(Banner::TimesUp); });
    // The round also turns ticking off when it ends early, so the looping timer sound needs no
    // other stop here.
    connect(logic.round, &ZelkorRound::tickingChanged, this, [this](bool isTicking) {
        if (isTicking)
            zelkorSfxManager->PlayTimerSfx();
        else
            zelkorSfxManager->StopTimerSfx();
    });
}

QString ZelkorUI::Background() const
{
    if (zelkorLogic->IsCustomRoom())
        return zelkorLogic->skin == 0 ? backgrounds.front() : "quiz/table-tilework";
    // The index is raised to 0 first, because a negative one would turn into a huge unsigned
    // number in the remainder. Index 3 gives 3 % 2 = 1, the volcano.
    return backgrounds[std::max(zelkorLogic->RoomTypeIndex(), 0) % backgrounds.size()];
}

ZelkorUI::Lettering ZelkorUI::QuestionLettering() const
{
    if (zelkorLogic->IsCustomRoom())
        return zelkorLogic->skin == 0 ? Lettering::PlainSkin : Lettering::TileworkSkin;
    // The opponent is seated by GameStarted, which emits tableChanged afterwards.
    return opponentAvatarHolder->IsSeated() ? Lettering::Playing : Lettering::Waiting;
}

void ZelkorUI::MusicClicked()
{
    GamesCommonBridge::SwitchMusic();
    emit switchesChanged();
}

void ZelkorUI::SfxClicked()
{
    GamesCommonBridge::SwitchSfx();
    emit switchesChanged();
}

void ZelkorUI::SetTableUI(const nimbo::ShortUserInfo& player)
{
    // Shows the looks only; the avatar opens no profile until GameStarted passes the player's ID.
    playerAvatarHolder->SetNameAndAvatar(player);
    emit tableChanged();
}

void ZelkorUI::GameStarted(const nimbo::GameStart& start)
{
    const nimbo::ShortUserInfo& player = zelkorLogic->GetPlayer().playerInfo;
    playerAvatarHolder->SetPlayerInfo(player);
    opponentAvatarHolder->SetPlayerInfo(zelkorLogic->GetOpponent().playerInfo);
    zelkorSfxManager->StartMusic();

    if (zelkorLogic->IsCustomRoom()) {
        (start.OwnerUserID == player.ID ? playerAvatarHolder : opponentAvatarHolder)->ShowOwnerBadge();
        // A start without a reward leaves prizeValue as it was.
        if (start.Reward)
            prizeValue = start.Reward->Coin;
    }
    emit tableChanged();
}

void ZelkorUI::SetScore(const ZelkorScoreChange& change)
{
    (change.isMe ? playerAvatarHolder : opponentAvatarHolder)
        ->SetPlayerScore(change.score, change.animateScoreNumber, change.starEffect);
}

void ZelkorUI::SetNewQuestion(int index)
{
    zelkorSfxManager->PlayNewQuestionSfx();
    // A sum still on its way keeps flying; only its parts vanish from the card.
    for (ZelkorScoreSumUp* sumUp : FindAll<ZelkorScoreSumUp>())
        sumUp->HideParts();

    // For later questions this clears the banner of the previous answer or of the time running
    // out.
    ShowBanner(index == 0 ? Banner::GameStarted : Banner::None);
    // Has to follow ShowBanner, which cancels m_bannerOutro and would end this call before it ran.
    if (index == 0)
        m_bannerOutro = CallAfter(this, StartBannerTime, [this] { ShowBanner(Banner::None); });
}

void ZelkorUI::ShowAnswer(const ZelkorScoredAnswer& scored)
{
    zelkorSfxManager->PlayAnswerSfx(scored.isCorrect);
    ShowBanner(scored.isCorrect ? Banner::CorrectAnswer : Banner::WrongAnswer, scored.answer);
    // A wrong answer in a room without a penalty gets the sound and the banner but no effect.
    if (scored.isCorrect)
        PlaceEffect(Create<ZelkorScoreSumUp>(scored, playerAvatarHolder->scoreTarget));
    else if (NegativePoint() != 0)
        PlaceEffect(Create<NegativePointVfx>());
}

void ZelkorUI::CreateMatchResultPanel(nimbo::GameResult result)
{
    // Also cancels a pending outro, so no banner change follows behind the panel.
    ShowBanner(Banner::None);
    m_matchResult = Create<ZelkorMatchResult>(*zelkorLogic, result);
    emit matchResultChanged();
}

void ZelkorUI::ShowBanner(Banner banner, std::optional<ZelkorAnswer> answer)
{
    // An answer within the first 1200 ms replaces the start banner; without the cancel, that
    // banner's outro would then wipe the answer's banner early.
    m_bannerOutro.Cancel();
    m_banner = banner;
    // Calls that pass no answer clear the one kept from the last banner.
    m_answer = answer;
    emit bannerChanged();
}

void ZelkorUI::PlaceEffect(ViewObject* effect)
{
    // Effects remove themselves, so the list follows their active state. removeOne gives false for
    // an effect that has already left, which keeps effectsChanged from going out twice.
    connect(effect, &SceneObject::activeChanged, this, [this, effect] {
        if (!effect->IsActiveInHierarchy() && m_effects.removeOne(QVariant::fromValue(effect)))
            emit effectsChanged();
    });
    m_effects << QVariant::fromValue(effect);
    emit effectsChanged();
}
