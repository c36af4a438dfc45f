#pragma once

// The step that all the families of requests share.

#include "transport/hub/HubRequests.h"
#include "transport/hub/ServerConnection.h"

template <class Req, class Res>
void HubRequests::Send(Req request, Reply<Res> reply)
{
    if (_connection)
        _connection->Send(std::move(request), std::move(reply));
}
