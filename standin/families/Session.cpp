/*
 * Signs devices in and answers the other calls of a session: version, configs, ping and recovery.
 * Authenticate finds the account of the device, ties the connection to it and lets each entry of
 * snapshotParts add its share. Those entries come from the other services.
 */
#include "standin/StandIn.h"
#include "standin/families/Families.h"

using namespace nimbo;

namespace standin {
namespace {

AuthenticateRes Authenticate(StandIn& standIn, Client& client, const AuthenticateReq& request)
{
    if (request.DeviceID.isEmpty())
        throw Refusal("It names no device");

    Account& account = standIn.accounts.OfDevice(request.DeviceID);
    client.accountId = account.ID;
    client.deviceId = request.DeviceID;

    AuthenticateRes snapshot;
    for (const auto& addPart : standIn.snapshotParts)
        addPart(account, snapshot);
    // Copied last, because some parts change the account itself, such as its offers.
    snapshot.UserInfo = account;
    return snapshot;
}

// The record lands on the sender's own account whatever ID it bears, so no upload can replace another player.
RecoverUserDataRes Recover(Accounts& accounts, Client& client, const RecoverUserDataReq& request)
{
    Account& account = accounts.Of(client);
    if (!request.UserInfo)
        return {.Result = false};

    Account recovered = *request.UserInfo;
    // The ID and invite code are put back on the copy before it replaces the account, which
    // otherwise takes over every field of the upload.
    recovered.ID = account.ID;
    recovered.InviteCode = account.InviteCode;
    account = recovered;
    return {.Result = true};
}

} // namespace

void ServeSession(StandIn& standIn)
{
    FramedServer& hub = standIn.hub;
    standIn.version.UpdateURL = standIn.web.Url("/assets/pages/update.html");

    hub.On<VersionCheckReq>([&](Client&, const VersionCheckReq&) { return standIn.version; });
    hub.On<AuthenticateReq>(std::bind_front(Authenticate, std::ref(standIn)));
    hub.On<GetGameConfigsReq>([&](Client&, const auto&) { return GetGameConfigsRes{.Configs = standIn.configs}; });
    hub.On<PingReq>([](Client&, const PingReq&) { return PingRes{}; });
    hub.On<RecoverUserDataReq>(std::bind_front(Recover, std::ref(standIn.accounts)));
}

} // namespace standin
