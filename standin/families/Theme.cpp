#include "messages/hub/Profile.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"

using namespace nimbo;

namespace standin {

// The look is the account's, so the next start on any device takes it up.
void ServeTheme(StandIn& standIn)
{
    standIn.hub.On<ChangeThemeReq>([&](Client& client, const ChangeThemeReq& request) {
        constexpr int Light = 0;
        constexpr int Dark = 1;
        Account& account = standIn.accounts.Of(client);
        if (request.ThemeID != Light && request.ThemeID != Dark)
            return ChangeThemeRes{.Result = false};
        account.Theme = request.ThemeID;
        return ChangeThemeRes{.Result = true};
    });
}

} // namespace standin
