/*
 * Tells the app where the hub is: a web route returns its address as JSON, and the settings list
 * the URLs to ask.
 */
#include "standin/StandIn.h"
#include "standin/families/Families.h"

#include <QJsonArray>

namespace standin {

void ServeDiscovery(StandIn& standIn)
{
    standIn.discovery = {.IP = {standIn.hub.Address()}, .Timeout = 10};
    // The reply is built at each request, so a later change to standIn.discovery shows in it.
    standIn.web.On(StandIn::DiscoveryPath(),
                   [&](const WebRequest&) { return WebReply{.body = wire::ToJson(standIn.discovery).toUtf8()}; });

    QJsonArray endpoints;
    for (int endpoint = 0; endpoint < StandIn::DiscoveryEndpoints; ++endpoint)
        endpoints << standIn.web.Url(StandIn::DiscoveryPath(endpoint));
    standIn.settings["AppServers"] = endpoints;
    standIn.settings["DefaultServerAddress"] = "127.0.0.1";
    standIn.settings["TestServerAddress"] = standIn.hub.Address();
}

} // namespace standin
