/*
 * Holds one player's data for a row and derives the texts and flags from it when they are read.
 * The plain Set also wipes the reward part, so the league and marathon versions call it first and
 * add their reward afterwards.
 */
#include "lobby/leaderboard/LeaderboardItem.h"

#include "shell/UI_Manager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/LocalizationManager.h"

namespace {

constexpr int FirstTintedPosition = 4;
constexpr int LongestNameBesideReward = 9;

} // namespace

LeaderboardItem::LeaderboardItem(int position, QObject* parent)
    : QObject(parent)
    , m_position(position)
{
    connect(LocalizationManager::Instance, &LocalizationManager::languageIndexChanged, this, &LeaderboardItem::changed);
}

void LeaderboardItem::Set(const nimbo::LeaderboardPlayerInfo& player)
{
    m_player = player;
    m_competition.reset();
    m_reward.Clear();
    m_prizeImage.clear();
    m_canClaim = false;
    emit changed();
}

void LeaderboardItem::OpenProfile() const
{
    UI_Manager::Instance->OpenWindow(WindowType::OthersProfile, {m_player.ID});
}

QString LeaderboardItem::PlayerName() const
{
    // Only a competition row in a right-to-left language has its name cut, and only from 10 UTF-16
    // units on.
    if (!m_competition || !LocalizationManager::IsRightToLeft() || m_player.Nickname.size() <= LongestNameBesideReward)
        return m_player.Nickname;

    // Half an emoji would be drawn as a box, and a name cut short says so.
    const QString cut = m_player.Nickname.left(LongestNameBesideReward);
    return (cut.back().isHighSurrogate() ? cut.chopped(1) : cut) + u'\u2026';
}

QString LeaderboardItem::Headline() const
{
    return UI_Manager::LocalisedString(m_player.LocalisedHeadlineAchievementTitle);
}

bool LeaderboardItem::IsOwn() const
{
    return m_player.ID == NetworkManager::ActiveUser->ID;
}

bool LeaderboardItem::IsTinted() const
{
    // Positions count from 0, so 4, 6 and 8 are tinted, while 0, 2 and 5 are not.
    return m_position >= FirstTintedPosition && m_position % 2 == 0;
}
