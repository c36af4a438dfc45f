/*
 * Fills a fixed set of spot items from the event's record and decides what follows when a piece is
 * found. Show counts the pieces and those already found; PieceFound raises the count and has
 * CheckForCompletion start one of two delayed endings, both kept in m_ending. Two flags guard a
 * dig: one for the request that is out, one for the busy state that the window reads. The arrival
 * counters rise later than the found count, when a flight lands.
 */
#include "progression/events/digmap/MapPanel.h"

#include "engine/Log.h"
#include "lobby/home/EventRows.h"
#include "lobby/home/UI_GamePanel.h"
#include "messages/hub/PicturePaths.h"
#include "progression/events/digmap/DNA_PrizeItem_VFX.h"
#include "progression/events/digmap/ZurSpotItem.h"
#include "shell/dialogs/DialogBoxManager.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

#include <utility>

namespace {

// Spread so that the first spots of any map cover the whole picture: each run of eight takes one place in every row,
// each in another column.
QPointF SpotPlace(int index)
{
    // Index 9 falls in row 1 and column (1 + 2) % 5 = 3, which gives x = 0.12 + 0.57 + 0.04 = 0.73
    // and y = 0.19. The 8 by 5 grid has 40 different places, as many as SpotPlaces; a larger index
    // would repeat one.
    constexpr int Rows = 8;
    constexpr int Columns = 5;
    const int row = index % Rows;
    const int column = (index / Rows + 2 * row) % Columns;
    const double shift = row % 2 == 0 ? -0.04 : 0.04;
    return {0.12 + column * 0.19 + shift, 0.07 + row * 0.12};
}

void OpenEventAgain()
{
    // Home comes first. Without a game panel the player simply stays there.
    BackManager::instance->BackToHome();
    if (UI_GamePanel::instance)
        UI_GamePanel::instance->events->OpenZurEvent();
}

} // namespace

QString ZurEventPicture(const QString& file)
{
    return nimbo::PicturePath(NetworkManager::Configs->Configs->AssetManager->ZurEventFolder, file);
}

MapPanel::MapPanel()
    : m_flights(new PrizeFlights(this))
{
    connect(m_flights, &PrizeFlights::changed, this, &MapPanel::flightsChanged);
    spotItems.reserve(SpotPlaces);
    for (int index = 0; index < SpotPlaces; ++index)
        spotItems.push_back(Create<ZurSpotItem>(SpotPlace(index)));
}

QString MapPanel::Background() const
{
    // Show sets the event and its map together, so testing the event covers both.
    return thisEvent ? ZurEventPicture(currentMapItem->Theme->BackgroundImage) : QString();
}

QString MapPanel::SpotsLayer() const
{
    return thisEvent ? ZurEventPicture(currentMapItem->Theme->Icon) : QString();
}

QString MapPanel::DnaText() const
{
    // With blanks around the slash, which in Persian puts the total first.
    return Texts::Progress(collectedCount, totalCollectibleCount, Texts::Slash::Spaced);
}

// Can run again on a map already shown, so the counts, both dig flags and any pending ending start
// afresh.
void MapPanel::Show(const Record<nimbo::ZurEventInfo>& zurEvent)
{
    thisEvent = zurEvent;
    currentMapItem = zurEvent->ZurMap;
    totalCollectibleCount = 0;
    collectedCount = 0;
    isDigging = false;
    m_digRequestOut = false;
    // An ending still waiting from the earlier record would otherwise open its dialog or go home
    // over the new map.
    m_ending.Cancel();

    // A spot beyond the map's places, or one whose prize the event does not have, is left out.
    std::size_t place = 0;
    for (const auto& spot : currentMapItem->Spots) {
        if (place >= spotItems.size())
            break;
        if (spot->RewardIndex < 0 || spot->RewardIndex >= std::ssize(zurEvent->ZurMapRewards)) {
            Log::Info(QString("[MapPanel] spot %1 names no prize of the event").arg(spot->ID));
            continue;
        }
        // The place advances only for a spot that is shown, so the shown spots stay without gaps,
        // as spotCount needs. Of 12 spots with one left out, 11 fill places 0 to 10 and places 11
        // to 39 are cleared.
        spotItems[place++]->Set(spot, zurEvent, currentMapItem, this);
        if (zurEvent->RewardUnder(*spot)->Collectable) {
            ++totalCollectibleCount;
            if (spot->UserSpotStatus == 1)
                ++collectedCount;
        }
    }
    const int spotCount = int(place);
    for (; place < spotItems.size(); ++place)
        spotItems[place]->Clear();
    if (std::exchange(m_spotCount, spotCount) != spotCount)
        emit spotCountChanged();
    emit changed();

    // A map without pieces would count as complete at once, since 0 >= 0, so it is not checked.
    // The false argument lets an unfinished map just stay open.
    if (totalCollectibleCount >= 1)
        CheckForCompletion(false);
}

void MapPanel::CheckForCompletion(bool forceRefreshEventInfo)
{
    emit changed();
    // With 3 pieces in all, finding the third leads to the closing dialog; finding the second
    // leads to the refresh, if the caller asked for one.
    if (collectedCount >= totalCollectibleCount) {
        Log::Info("completed");
        m_ending = StartRoutine(this, AfterCompete());
        return;
    }
    Log::Info("forceRefreshEventInfo");
    if (forceRefreshEventInfo)
        m_ending = StartRoutine(this, RefreshEventInfo());
}

Routine MapPanel::AfterCompete()
{
    co_await Wait(PauseAfterPiece);
    // The busy state lasts through the pause and ends before the dialog, whose button leads home.
    SetDigging(false);
    DialogBoxManager::instance->NewDialogBox(
        this, {.content = LocalText::Key("map_end"), .onRightButtonClick = [](bool) { OpenEventAgain(); }});
}

Routine MapPanel::RefreshEventInfo()
{
    co_await Wait(PauseAfterPiece);
    // A busy window would refuse to go home, and stay busy if the new fetch never answered.
    SetDigging(false);
    OpenEventAgain();
}

bool MapPanel::StartDigRequest()
{
    // The exchange tests and sets the flag in one step: the first caller gets true, later ones
    // false until EndDigRequest or Show clears it.
    return !std::exchange(m_digRequestOut, true);
}

void MapPanel::SetDigging(bool digging)
{
    isDigging = digging;
    emit changed();
}

void MapPanel::PieceFound(const ZurSpotItem& spot, const QString& piece)
{
    // The lambda raises its counter on landing, and PrizeFlights then emits the change that
    // flightsChanged passes on, so no signal is needed here.
    m_flights->Launch(piece, false, spot.Place(), [this] { ++m_piecesArrived; });
    // Must rise before the check, which would otherwise miss the last piece.
    ++collectedCount;
    CheckForCompletion(true);
}

void MapPanel::ShovelsWon(const ZurSpotItem& spot)
{
    m_flights->Launch(QString(), true, spot.Place(), [this] { ++m_shovelsArrived; });
}

QVariantList MapPanel::Flights() const
{
    return m_flights->List();
}
