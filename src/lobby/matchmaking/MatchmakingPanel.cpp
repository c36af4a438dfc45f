/*
 * Runs the pop-up from Open to Close: it seats the players, counts down to the start and offers to
 * cancel for the first seconds. Open locks the back key and starts two timers, and Release undoes
 * all three, whether the pop-up is closed or destroyed. If the countdown runs out or the player
 * cancels, the game panel is told that the game has not started, and the pop-up closes. Lists of
 * players may come at any time between and change only the seats that differ.
 */
#include "lobby/matchmaking/MatchmakingPanel.h"

#include "engine/DelayedCall.h"
#include "lobby/game/UI_InGamePanel.h"
#include "lobby/matchmaking/MatchmakingManager.h"
#include "messages/hub/PicturePaths.h"
#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "shell/requests/Request.h"
#include "shell/sound/SoundManager.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"

namespace {

constexpr Seconds TimeToCancel = 5s;
constexpr int HeightAboveSeats = 380;
constexpr int SeatRowHeight = 200;
// Far more than any game seats. It keeps an absurd capacity from freezing the app.
constexpr int LargestRoom = 64;

} // namespace

MatchmakingPanel::MatchmakingPanel()
    : ViewObject(Layer::Matchmaking)
{
    // Being active is what counts as open, so a new panel has to start inactive.
    SetActive(false);
    connect(countDown, &CountDown::textChanged, this, &MatchmakingPanel::changed);
    UI_Manager::Instance->OnLangChanged.Subscribe(this, [this] { emit changed(); });
}

void MatchmakingPanel::Open(int gameStartTime, const Record<nimbo::GameConfigs::GameConfig>& gameConfig,
                            const Record<nimbo::GameRoomInfo>& room)
{
    roomInfo = room;
    m_game = gameConfig;
    m_gameStartTime = gameStartTime;
    m_canCancel = !shell::tutorial->IsInTutorial();
    m_isStarting = false;
    m_ownSeat->SetInfo(nimbo::ShortUserInfo(*NetworkManager::ActiveUser));
    // This empties the spare seats too, or a player from an earlier, larger room could turn up
    // again when those seats are next used.
    for (PlayerInfoHolderInMatchmaking* seat : std::as_const(createdOpponents))
        seat->SetInfo(nullptr);
    // The seats' views stay as they are for a room of the same size.
    if (const int opponents = std::max(std::min(roomInfo->Capacity, LargestRoom) - 1, 0); opponents != m_opponents) {
        m_opponents = opponents;
        // Seats are added but not removed; a smaller room uses the first ones, which Seats() picks
        // out.
        while (createdOpponents.size() < m_opponents)
            createdOpponents.append(new PlayerInfoHolderInMatchmaking(this));
        emit seatsChanged();
    }
    emit roomChanged();
    emit changed();

    SetActive(true);
    m_popup->Play();
    SoundManager::PlayStartMatchmakingSfx();
    // The start time is a number of seconds from now, not a time of day.
    countDown->StartTimer(
        Clock::Instance->UtcNow().addSecs(m_gameStartTime), [this] { MatchmakingTimerFinished(); },
        CountDownFormat::OnlySeconds);
    BackManager::instance->SetDontDoAnything(true);
    m_cancelHiding.Cancel();
    m_cancelHiding = CallAfter(this, TimeToCancel, [this] { HideCancelBtn(); });
}

void MatchmakingPanel::Close()
{
    // Cancel and the countdown's end call this after GameClosed; if the pop-up is closed by then,
    // the back key's lock is not touched again.
    if (!IsOpen())
        return;
    Release();
    SetActive(false);
}

void MatchmakingPanel::OnDestroyed()
{
    // A pop-up destroyed while open has not been through Close, and would leave the back key
    // locked.
    if (IsOpen())
        Release();
}

void MatchmakingPanel::Release()
{
    // Otherwise a pop-up closed after 3 seconds and opened again at once would lose its cancel
    // button after 2.
    m_cancelHiding.Cancel();
    countDown->StopTimer();
    BackManager::instance->SetDontDoAnything(false);
}

void MatchmakingPanel::UpdatePlayersList(const Records<nimbo::ShortUserInfo>& players)
{
    // No list changes nothing, whereas an empty list frees all the opponents' seats.
    if (players.IsNull())
        return;

    const QList<PlayerInfoHolderInMatchmaking*> seats = Seats();
    // Seats are freed before newcomers are placed, so that a leaver's seat can be taken in the
    // same update. With A and B seated, a list of B and C leaves B in place and puts C in A's
    // seat.
    for (PlayerInfoHolderInMatchmaking* seat : seats) {
        const auto isInSeat = [seat](const auto& player) { return player && seat->Holds(player->ID); };
        if (seat->InfoIsSet() && std::ranges::none_of(players, isInSeat))
            seat->PlayIdleAnimation();
    }
    for (const auto& player : players) {
        const auto holdsPlayer = [&player](const auto* seat) { return seat->Holds(player->ID); };
        // The test for null has to come first, as holdsPlayer reads the player's ID.
        if (!player || holdsPlayer(m_ownSeat) || std::ranges::any_of(seats, holdsPlayer))
            continue;
        // With all seats taken, a further player is left out.
        const auto free = std::ranges::find(seats, false, &PlayerInfoHolderInMatchmaking::InfoIsSet);
        if (free != seats.end())
            (*free)->SetInfo(player);
    }
    emit changed();
}

void MatchmakingPanel::HideCancelBtn()
{
    m_canCancel = false;
    emit changed();
}

void MatchmakingPanel::StopCountDown()
{
    countDown->StopTimer();
    // The pop-up stays open in this state; the next Open resets it.
    m_isStarting = true;
    emit changed();
}

void MatchmakingPanel::Cancel()
{
    Request(MatchmakingManager::instance, NetworkManager::SendCancelMatchmaking, roomInfo->RoomID, roomInfo->GameID)
        .Then();
    HideCancelBtn();
    // Set ahead of GameClosed, so that it is in place during that call. The countdown's end leaves
    // it alone.
    UI_InGamePanel::Instance->isResignedByUser = true;
    UI_InGamePanel::Instance->GameClosed(GameCloseReason::NotStarted, 0);
    Close();
    SoundManager::PlayClickSfx();
}

void MatchmakingPanel::MatchmakingTimerFinished()
{
    HideCancelBtn();
    UI_InGamePanel::Instance->GameClosed(GameCloseReason::NotStarted, 0);
    Close();
}

QString MatchmakingPanel::GameName() const
{
    return UI_Manager::LocalisedString(m_game->LocalisedName);
}

QString MatchmakingPanel::GameImage() const
{
    return nimbo::PicturePath(m_game->NameEn, m_game->ThumbnailUrl);
}

int MatchmakingPanel::BoxHeight() const
{
    // Two seats to a row, the player's own included: 1 opponent makes one row and 580, while 2 or
    // 3 make two rows and 780.
    return HeightAboveSeats + SeatRowHeight * (m_opponents / 2 + 1);
}

int MatchmakingPanel::SeatedPlayers() const
{
    // The 1 is the player's own seat, which Seats() leaves out.
    return 1 + int(std::ranges::count_if(Seats(), &PlayerInfoHolderInMatchmaking::InfoIsSet));
}

double MatchmakingPanel::ShareOfTimeLeft() const
{
    const Seconds left = std::chrono::milliseconds(Clock::Instance->UtcNow().msecsTo(countDown->DateTimeToReach()));
    // With 15 of 20 seconds left this is 0.75. The divisor is at least 1, so a start time of 0
    // does no harm.
    return std::clamp(left.count() / std::max(m_gameStartTime, 1), 0.0, 1.0);
}
