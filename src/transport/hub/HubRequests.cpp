/*
 * Defines the shared connection where its type is complete, as deletion requires.
 */
#include "transport/hub/HubRequests.h"

#include "transport/hub/ServerConnection.h"

std::unique_ptr<ServerConnection> HubRequests::_connection;
