/*
 * Holds one news list for all players, fills it from data on request and serves it as it stands.
 */
#include "standin/families/News.h"

#include "engine/Clock.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"

using namespace nimbo;

namespace standin {

NewsBoard& NewsBoard::Of(StandIn& standIn)
{
    return standIn.store.Get<NewsBoard>();
}

void PostBuiltInNews(StandIn& standIn)
{
    NewsBoard& board = NewsBoard::Of(standIn);
    board.News = standIn.Data<Records<News>>("news.json");
    const QDateTime now = Clock::Instance->UtcNow();
    const auto count = std::ssize(board.News);
    // The last item gets today and the first the oldest day: three items are dated -2, -1 and 0
    // days from now.
    for (std::int64_t i = 0; i < count; ++i)
        board.News.Edit()[i].Edit().Time = DateTime::From(now.addDays(i - count + 1));
}

void ServeNews(StandIn& standIn)
{
    NewsBoard& board = NewsBoard::Of(standIn);
    standIn.hub.On<GetNewsReq>([&board](Client&, const GetNewsReq&) { return GetNewsRes{.News = board.News}; });
}

} // namespace standin
