/*
 * Holds what one player's corner shows and tells QML when it changes. SetPlayerScore drives the
 * total: the number and the bar of stars run as two separate tweens, each of which replaces its
 * own predecessor. Identity comes in two steps, first the looks alone through SetNameAndAvatar,
 * then with SetPlayerInfo the ID that makes the avatar clickable.
 */
#include "games/zelkor/screens/ZelkorAvatarHolder.h"

#include "engine/Tween.h"
#include "games/zelkor/ZelkorLogic.h"
#include "lobby/native/GamesCommon.h"
#include "shell/UI_Manager.h"
#include "ui/text/LocalizationManager.h"

namespace {

// Shared by the number and the star, so that both arrive together.
constexpr auto CountingTime = 700ms;

} // namespace

ZelkorAvatarHolder::ZelkorAvatarHolder(GamesCommonBridge& bridge)
    : m_bridge(bridge)
{
    // The headline is localised text, so a new language makes QML read the player's properties
    // again.
    connect(LocalizationManager::Instance, &LocalizationManager::LanguageChanged, this,
            &ZelkorAvatarHolder::playerChanged);
}

void ZelkorAvatarHolder::SetNameAndAvatar(const nimbo::ShortUserInfo& user)
{
    m_user = user;
    emit playerChanged();
}

void ZelkorAvatarHolder::SetPlayerInfo(const nimbo::ShortUserInfo& user)
{
    userId = user.ID;
    SetNameAndAvatar(user);
}

void ZelkorAvatarHolder::ShowOwnerBadge()
{
    m_isOwner = true;
    emit playerChanged();
}

void ZelkorAvatarHolder::AvatarClicked()
{
    // Stays unset after SetNameAndAvatar alone, and a click then does nothing.
    if (userId)
        m_bridge.ShowPlayerProfile(*userId);
}

QString ZelkorAvatarHolder::Avatar() const
{
    return m_user ? GamesCommon::AvatarUrl(*m_user) : QString();
}

QString ZelkorAvatarHolder::Headline() const
{
    // Needs a seated player, as m_user is read without a check.
    return UI_Manager::LocalisedString(m_user->LocalisedHeadlineAchievementTitle);
}

void ZelkorAvatarHolder::SetPlayerScore(int score, bool animateScoreNumber, std::optional<AnswerRange> starEffect)
{
    ShowNumber(score, animateScoreNumber);
    // Must come before the burst, which takes its star from m_starsShown; the signal counts stars
    // from 0.
    ShowStars(score);
    if (starEffect) {
        scoreTarget->Punch();
        emit starBurst(m_starsShown - 1, static_cast<int>(*starEffect));
    }
}

void ZelkorAvatarHolder::ShowNumber(int score, bool animate)
{
    const auto show = [this](double number) {
        playerScore = static_cast<int>(std::llround(number));
        emit scoreChanged();
    };
    // An older count would go on writing its own numbers. The new one starts from the number on
    // show, even if that was only halfway.
    m_counting.Cancel();
    if (animate) {
        m_counting = StartTween(
            this, {.from = double(playerScore), .to = double(score), .duration = CountingTime, .onUpdate = show});
    } else {
        show(score);
    }
}

void ZelkorAvatarHolder::ShowStars(int score)
{
    // With eachStarScore 500, a score of 1200 is 2.4 stars: stars 0 and 1 are full, star 2 glides
    // to 0.4 and m_starsShown is 3. At 4000 or more, current stays at 7 and that star fills up;
    // below 0, star 0 runs empty.
    const double stars = double(score) / ZelkorLogic::config.eachStarScore;
    const int current = std::clamp(static_cast<int>(stars), 0, StarCount - 1);
    std::fill_n(starsFiller.begin(), current, 1.0);
    std::fill(starsFiller.begin() + current + 1, starsFiller.end(), 0.0);
    m_starsShown = current + 1;
    emit starsChanged();

    const auto fill = [this, current](double part) {
        starsFiller[current] = part;
        emit starsChanged();
    };
    // The older tween may be filling another star and would overwrite what was just set. The new
    // one starts from the star's present part, so a fall from 2.4 to 1.8 stars empties star 2 at
    // once and lowers star 1 from 1.0 to 0.8.
    m_filling.Cancel();
    m_filling = StartTween(this, {.from = starsFiller[current],
                                  .to = std::clamp(stars - current, 0.0, 1.0),
                                  .duration = CountingTime,
                                  .onUpdate = fill});
}
