#include "messages/hub/GameCatalogue.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"
#include "standin/quiz/QuizService.h"

namespace standin {

void ServeQuiz(StandIn& standIn)
{
    const auto* service = new QuizService(standIn);
    for (auto& game : standIn.configs.Games.Edit()) {
        if (game->ID == QuizService::GameId)
            game.Edit().ServerAddress = service->server.Url();
    }

    // The app has a template of the quiz for the first skin only.
    auto options = standIn.Data<nimbo::GetRoomCreationConfigRes>("tables.json");
    options.Skins = {options.Skins.At(0)};
    standIn.rooms.tableOptions[QuizService::GameId] = options;
}

} // namespace standin
