/*
 * Runs the marathon's wheel, from the detail request through rolls and spins to the start of the
 * game on which it stopped. ShowWindow requests the detail unless the marathon is over or the
 * player's level is too low. OnGetMarathonDetail stores the reply, from which the later steps read
 * slots, stops and price, and fills the wheel and the top list. Roll asks the hub; an accepted
 * roll is paid for and spins the wheel, and the end of the spin requests the detail again, which
 * brings the buttons back. isJustOpened tells an opening's detail from one after a spin.
 */
#include "progression/events/marathon/UI_MarathonPanel.h"

#include "progression/events/WheelSpin.h"

#include "lobby/game/GameController.h"
#include "lobby/home/EventRows.h"
#include "lobby/home/UI_GamePanel.h"
#include "lobby/preloading/GamesDownloadManager.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Resources.h"
#include "shell/UI_Manager.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/wallet/ResourceManager.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

#include <cmath>

using nimbo::MarathonWheelItemType;

namespace {

// The slots share the circle equally; eight of them, for example, would take 45 degrees each.
constexpr double AnglePerItem = 360.0 / UI_MarathonPanel::Slots;

} // namespace

// MakeWheel reads m_slots, so that member has to be declared ahead of m_wheel. The top list is not
// made here because it needs thisMarathon, which ShowWindow sets.
UI_MarathonPanel::UI_MarathonPanel()
    : UI_WindowBase(WindowType::MarathonPanel, Layer::Pages)
    , m_wheel(MakeWheel())
{
}

void UI_MarathonPanel::OnCreated()
{
    // The lists store texts in the language in which they were made, so a switch has to build them
    // again; changed makes QML read the other texts anew.
    UI_Manager::Instance->OnLangChanged.Subscribe(this, [this] {
        UpdateLists();
        emit changed();
    });
}

void UI_MarathonPanel::ShowWindow(const WindowArgs& args)
{
    UI_WindowBase::ShowWindow(args);
    thisMarathon = args.Get<Record<nimbo::MarathonInfo>>(0);
    timeFinished = args.Get<bool>(1);
    isJustOpened = true;
    // The routine hides its effect only at its end, so after a cancel the two flags have to be
    // cleared by hand.
    m_plusOrMinus.Cancel();
    m_plusShown = m_minusShown = false;
    if (timeFinished) {
        // A marathon that is over has only its board to show.
        BackManager::instance->BackClicked();
        OpenLeaderboard();
        return;
    }
    ResetContent();
    m_startGameShown = false;
    m_rollShown = false;
    const int level = NetworkManager::ActiveUser->CurrentXpLevel->Level;
    if (level < thisMarathon->MinimumLevelRequired) {
        // Below the level no detail is requested, so the roll stays hidden and DeactiveButtonText
        // names the level instead.
        levelNeeded = thisMarathon->MinimumLevelRequired;
        emit changed();
        return;
    }
    levelNeeded.reset();
    emit changed();
    RequestDetail();
}

QString UI_MarathonPanel::MarathonName() const
{
    return UI_Manager::LocalisedString(thisMarathon->LocalisedName);
}

void UI_MarathonPanel::RequestDetail()
{
    // A request without a usable reply also ends the opening state, which otherwise ends in
    // OnGetMarathonDetail.
    Request(this, NetworkManager::GetMarathonDetail, thisMarathon->ID)
        .WithOverlay()
        .OnNull([this] { isJustOpened = false; })
        .OnLost([this] { isJustOpened = false; })
        .Then(std::bind_front(&UI_MarathonPanel::OnGetMarathonDetail, this));
}

void UI_MarathonPanel::ResetContent()
{
    // Unset differs from 0: an unset cost gives an empty text, a cost of 0 the word for free.
    winCount.reset();
    cost.reset();
    m_slots = {};
    m_top.clear();
    UpdateLists();
    emit changed();
}

QString UI_MarathonPanel::WinCount() const
{
    return winCount ? Texts::Number(*winCount) : QString();
}

QString UI_MarathonPanel::CostText() const
{
    if (!cost)
        return {};
    return *cost == 0 ? Texts::Get("free") : Texts::Number(*cost);
}

QString UI_MarathonPanel::DeactiveButtonText() const
{
    return levelNeeded ? Texts::Get("Level_Needed") + " " + Texts::Number(*levelNeeded) : Texts::Get("Wheel_RollNow");
}

std::optional<nimbo::MarathonWheelItem> UI_MarathonPanel::SlotAt(int index) const
{
    const auto& items = lastGetMarathonDetailRes->WheelItems;
    // An index below 0, past the wheel or past the reply's items gives nothing, and so does an
    // empty item. Callers can therefore pass the hub's indexes unchecked.
    if (index < 0 || index >= std::min<int>(Slots, std::ssize(items)) || !items.At(index))
        return std::nullopt;
    return *items.At(index);
}

void UI_MarathonPanel::OnGetMarathonDetail(const nimbo::GetMarathonDetailRes& res)
{
    // Stored first, because SlotAt and Spin read the member and not res.
    lastGetMarathonDetailRes = res;
    winCount = res.Score;
    const auto previous = SlotAt(res.PrevWheelItemIndex);

    // After a spin the slot on which it stopped has its effect.
    if (previous && !isJustOpened) {
        if (previous->ItemType == MarathonWheelItemType::PlusOne)
            m_plusOrMinus = StartRoutine(this, ShowPlusOrMinusAnim(true));
        else if (previous->ItemType == MarathonWheelItemType::MinusOne)
            m_plusOrMinus = StartRoutine(this, ShowPlusOrMinusAnim(false));
    }

    m_top.clear();
    for (const auto& player : res.LeaderboardPlayersInfos) {
        // Counts the rows filled, not the entries read, so an empty entry takes no place in the
        // top list.
        if (std::ssize(m_top) == TopRows)
            break;
        if (player)
            m_top.push_back(*player);
    }

    for (int i = 0; i < Slots; ++i) {
        const auto slot = SlotAt(i);
        // A slot without an item keeps its face, which is the default one after ResetContent.
        if (!slot)
            continue;
        SlotFace& face = m_slots[i];
        switch (slot->ItemType) {
        case MarathonWheelItemType::Game:
            face.face = Face::Game;
            face.gameId = slot->GameID;
            break;
        case MarathonWheelItemType::TryAgain:
            face.face = Face::TryAgain;
            break;
        case MarathonWheelItemType::PlusOne:
            face.face = Face::PlusOne;
            break;
        case MarathonWheelItemType::MinusOne:
            face.face = Face::MinusOne;
            break;
        }
    }

    // The wheel stands where it stopped last, and a game there waits to be played.
    m_startGameShown = previous && previous->GameID != -1 && GameController::GetGameDataByGameId(previous->GameID);
    // Spin(true) requests no new detail, so calling it from a detail's reply cannot start an
    // endless round of requests.
    if (previous)
        Spin(true);

    cost = res.WheelCost->Coin;
    m_rollShown = true;
    // ShowWindow can set timeFinished while a detail is under way; both buttons then stay hidden
    // when it arrives.
    if (timeFinished)
        m_startGameShown = m_rollShown = false;
    isJustOpened = false;
    UpdateLists();
    emit changed();
}

void UI_MarathonPanel::Roll()
{
    // isInRequest covers the time until the hub answers; after that an accepted roll hides the
    // button until the next detail.
    if (!m_rollShown || isInRequest)
        return;
    isInRequest = true;
    Request(this, NetworkManager::MarathonWheelTurned, thisMarathon->ID)
        .WithOverlay()
        .Finally([this] { isInRequest = false; })
        .Then(std::bind_front(&UI_MarathonPanel::onMarathonWheelTurned, this));
}

void UI_MarathonPanel::onMarathonWheelTurned(const nimbo::MarathonWheelTurnedRes& res)
{
    if (res.Result) {
        // The price is that of the detail held at the roll. It is taken before the spin, whose end
        // requests a new detail.
        ResourceManager::instance->DecreaseCost(lastGetMarathonDetailRes->WheelCost, "League", "MarathonEntry");
        m_rollShown = m_startGameShown = false;
        emit changed();
        Spin(false);
    } else if (res.Error == nimbo::MarathonWheelTurnError::NotEnoughCoin) {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Not_Enough_Coin"));
    }
}

void UI_MarathonPanel::Spin(bool isinit)
{
    // The detail names both stops: the previous one for setting the wheel, the next one for a
    // roll.
    const int index
        = isinit ? lastGetMarathonDetailRes->PrevWheelItemIndex : lastGetMarathonDetailRes->NextWheelItemIndex;
    if (!SlotAt(index)) {
        // A stop off the wheel cannot be shown; the detail that follows a roll is still asked for.
        if (!isinit)
            RequestDetail();
        return;
    }
    // Two running spins would both write the rotation, so the older one ends first.
    m_spin.Cancel();
    // With eight slots, index 3 would stop 3 * 45 = 135 degrees past WholeTurns.
    m_spin = StartRoutine(this, SpinTheWheel(SpinTime, WholeTurns + AnglePerItem * index, isinit));
}

Routine UI_MarathonPanel::SpinTheWheel(Seconds time, double maxAngle, bool isinit)
{
    // On opening the wheel stands at once where it stopped last.
    co_await SpinWheel(m_rotation, maxAngle, isinit ? 0s : time, animationCurve,
                       [this](double angle) { SetRotation(angle); });
    if (!isinit)
        RequestDetail();
}

Routine UI_MarathonPanel::ShowPlusOrMinusAnim(bool isPlus)
{
    m_plusShown = isPlus;
    m_minusShown = !isPlus;
    emit changed();
    co_await Wait(PlusOrMinusTime);
    m_plusShown = m_minusShown = false;
    emit changed();
}

void UI_MarathonPanel::SetRotation(double angle)
{
    m_rotation = angle;
    emit rotationChanged();
}

int UI_MarathonPanel::SlotUnderPointer() const
{
    // Brings any angle into 0 up to 360, negative ones too. With eight slots, -45 becomes 315 and
    // gives slot 7; 350 rounds to 8, which the remainder turns back into slot 0.
    const double turned = std::fmod(std::fmod(m_rotation, 360.0) + 360.0, 360.0);
    return static_cast<int>(std::lround(turned / AnglePerItem)) % Slots;
}

void UI_MarathonPanel::StartGameFromMarathon()
{
    if (!m_startGameShown)
        return;
    const auto previous = SlotAt(lastGetMarathonDetailRes->PrevWheelItemIndex);
    const auto game = previous ? GameController::GetGameDataByGameId(previous->GameID) : nullptr;
    BackManager::instance->BackToHome();
    UI_GamePanel::instance->events->currentMarathonInfo = thisMarathon;
    if (!game)
        return;
    const auto roomType = game->RoomTypes.At(0);
    const int marathonId = thisMarathon->ID;
    // Captures by value and checks the panel again, so it depends on neither this window nor this
    // call if it runs later.
    const auto start = [game, roomType, marathonId] {
        if (UI_GamePanel::instance)
            UI_GamePanel::instance->StartNewGame(game, roomType, false, nimbo::MatchMakingSource::Marathon, marathonId,
                                                 false);
    };
    if (GamesDownloadManager::instance->IsGameDownloaded(game, roomType, UI_GamePanel::instance, start))
        start();
}

void UI_MarathonPanel::OpenLeaderboard()
{
    // Window arguments are read by position and type, as in ShowWindow above, so their order
    // matters.
    UI_Manager::Instance->OpenWindow(WindowType::Leaderboard, {NetworkManager::Configs->Configs->Games.At(0), 0, false,
                                                               true, thisMarathon, timeFinished});
}

void UI_MarathonPanel::UpdateLists()
{
    // Signals only a real difference, so QML does not rebuild the wheel or the top list when a
    // detail brings the same content.
    if (QVariantList wheel = MakeWheel(); wheel != m_wheel) {
        m_wheel = std::move(wheel);
        emit wheelChanged();
    }
    if (QVariantList top = MakeTopList(); top != m_topList) {
        m_topList = std::move(top);
        emit topListChanged();
    }
}

QVariantList UI_MarathonPanel::MakeWheel() const
{
    QVariantList list;
    for (const SlotFace& slot : m_slots) {
        // A game that the catalogue lacks has neither name nor picture.
        const auto game = slot.face == Face::Game ? GameController::GetGameDataByGameId(slot.gameId) : nullptr;
        // Empty slots get an entry too, which keeps an entry's place in the list equal to its
        // slot's index.
        list << QVariantMap{{"face", int(slot.face)},
                            {"text", game ? UI_Manager::LocalisedString(game->LocalisedName) : QString()},
                            {"icon", game ? game->NameEn + "/" + game->ThumbnailUrl : QString()}};
    }
    return list;
}

QVariantList UI_MarathonPanel::MakeTopList() const
{
    QVariantList list;
    for (int i = 0; i < TopRows; ++i) {
        // Each place has a row even without a player: with two players, the later rows still show
        // rank and prize. The rank is the place in this list, not the player's own Rank.
        const auto& reward = thisMarathon->Rewards.At(i);
        QVariantMap row{{"rank", Texts::Number(i + 1)},
                        {"prize", reward ? Texts::Number(reward->Coin) : QString()},
                        {"name", QString()},
                        {"headline", QString()},
                        {"hasHeadline", false},
                        {"score", QString()}};
        if (i < std::ssize(m_top)) {
            const nimbo::LeaderboardPlayerInfo& player = m_top[i];
            row["name"] = QString(player.Nickname);
            row["headline"] = UI_Manager::LocalisedString(player.LocalisedHeadlineAchievementTitle);
            row["hasHeadline"] = player.HeadlineAchievementID != 0;
            row["score"] = Texts::Number(player.Score) + " " + Texts::Get("wins");
        }
        list << row;
    }
    return list;
}
