/*
 * Measures what a frame costs while the cosmetics window scrolls, first with many items and then
 * with few. Each pass opens the window on a game record filled to the wanted size, flicks through
 * the grid and closes the window before the next pass begins. The sample's name ends with the item
 * count, which keeps the two results apart.
 */
#include "messages/hub/Cosmetics.h"
#include "Samples.h"
#include "Tour.h"
#include "lobby/game/GameController.h"
#include "shell/UI_Manager.h"
#include "shell/windows/UI_WindowBase.h"

#include <QQuickItem>

namespace bench {
namespace {

constexpr int PageGameId = 2;
// A slow flick, which stays within the grid of few items.
constexpr int Frames = 60;
constexpr qreal UnitsPerFrame = 20;

// Through the middle of the grid. All that the main thread does meanwhile counts, and is shared among the frames drawn.
Routine Scroll(int count)
{
    UI_Manager::Instance->OpenWindow(WindowType::GameCosmetics, {GameWithCosmetics(count)});
    co_await Wait(0.5s);
    const UI_WindowBase* window = UI_Manager::Instance->GetWindow(WindowType::GameCosmetics);
    QQuickItem* grid
        = window && window->View() ? window->View()->findChild<QQuickItem*>("cosmeticItemsParent") : nullptr;
    if (grid) {
        // Centres the flick's 60 * 20 = 1200 units in the scrollable length. With a content height
        // of 3000 and a grid height of 800, spare is 1000, so the flick runs from originY + 500 to
        // about originY + 1700.
        const qreal spare = grid->property("contentHeight").toReal() - grid->height() - Frames * UnitsPerFrame;
        const qreal start = grid->property("originY").toReal() + spare / 2;
        co_await TimeFlick(*grid, start, UnitsPerFrame, Frames,
                           sample::CosmeticsScrollFrame + QByteArray::number(count));
    }
    UI_Manager::Instance->CloseWindow(WindowType::GameCosmetics);
    co_await Wait(0.05s);
}

} // namespace

Record<nimbo::GameConfigs::GameConfig> GameWithCosmetics(int items)
{
    auto game = GameController::GetGameDataByGameId(PageGameId);
    nimbo::CosmeticCollection many = *game->Cosmetics.At(0);
    const Records<nimbo::Cosmetic> pictures = many.Items;
    std::vector<Record<nimbo::Cosmetic>> made;
    for (int id = 1; id <= items; ++id) {
        // Repeats the existing items in turn: with three of them, ids 1 to 4 take indexes 0, 1, 2
        // and 0. The copies then differ by ID, from 1001 up.
        nimbo::Cosmetic item = *pictures.At((id - 1) % std::max<std::int64_t>(1, std::ssize(pictures)));
        item.ID = 1000 + id;
        made.push_back(item);
    }
    many.Items = std::move(made);
    game.Edit().Cosmetics = {many, game->Cosmetics.At(1)};
    return game;
}

Routine ScrollCosmetics()
{
    co_await Scroll(ManyCosmetics);
    co_await Scroll(FewCosmetics);
}

} // namespace bench
