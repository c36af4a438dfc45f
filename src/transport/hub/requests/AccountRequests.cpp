/*
 * Builds the account and sign-in messages from plain arguments and passes each to Send with its
 * reply. The arguments go out as given and are not kept, so a caller checks its input first and
 * remembers what a later step needs. A field that a method does not name keeps the default of its
 * message.
 */
#include "messages/hub/Account.h"
#include "messages/hub/Session.h"
#include "transport/hub/ApplicationInfo.h"
#include "transport/hub/requests/Send.h"

using namespace nimbo;

void HubRequests::SubmitMobile(const Text& phone, Reply<RegisterPhoneNumberRes> reply)
{
    Send(RegisterPhoneNumberReq{.Phone = phone}, std::move(reply));
}

void HubRequests::VerifiyRegisterToken(const Text& phone, int token, const Text& inviteCode,
                                       Reply<RegisterAccountRes> reply)
{
    // RegistrationType says how to read the message: here by phone and token, with Username and
    // Password left at their defaults.
    Send(
        RegisterAccountReq{
            .RegistrationType = RegistrationType::Phone, .Phone = phone, .Token = token, .InviteCode = inviteCode},
        std::move(reply));
}

void HubRequests::RegisterWithUserPassword(const Text& user, const Text& password, const Text& inviteCode,
                                           Reply<RegisterAccountRes> reply)
{
    // The same message as for a phone, this time with Phone and Token left at their defaults.
    Send(RegisterAccountReq{.RegistrationType = RegistrationType::UsernamePassword,
                            .Username = user,
                            .Password = password,
                            .InviteCode = inviteCode},
         std::move(reply));
}

void HubRequests::RegisterWithGoogle(const Text& deviceId, const Text& email, Reply<GoogleSignInRes> reply)
{
    // Designated initializers must follow the order of the struct, so Email precedes DeviceID
    // although the parameters are the other way round.
    Send(GoogleSignInReq{.Email = email, .DeviceID = deviceId}, std::move(reply));
}

void HubRequests::Login(RegistrationType registrationType, const Text& phone, int token, const Text& username,
                        const Text& password, const Text& deviceID, Reply<NimboLoginRes> reply)
{
    // No field depends on the type: with RegistrationType::Phone, the username and password are
    // sent as well. The version is the protocol's 1050, as in AuthenticateUser, and not a matter
    // for the caller.
    Send(NimboLoginReq{.RegistrationType = registrationType,
                       .Phone = phone,
                       .Token = token,
                       .Username = username,
                       .Password = password,
                       .DeviceID = deviceID,
                       .Version = ApplicationInfo::ProtocolVersion},
         std::move(reply));
}

void HubRequests::GetTokenByPhone(const Text& phone, Reply<GetTokenByPhoneRes> reply)
{
    Send(GetTokenByPhoneReq{.Phone = phone}, std::move(reply));
}

void HubRequests::ForgetPassword(const Text& email, const Text& username, Reply<ForgetPasswordRes> reply)
{
    Send(ForgetPasswordReq{.Email = email, .Username = username}, std::move(reply));
}

void HubRequests::ChangePassword(const Text& newPassword, Reply<ChangePasswordRes> reply)
{
    Send(ChangePasswordReq{.NewPassword = newPassword}, std::move(reply));
}

void HubRequests::ChangeEmail(const Text& email, Reply<ChangeEmailRes> reply)
{
    Send(ChangeEmailReq{.Email = email}, std::move(reply));
}

void HubRequests::SubmitChangeEmail(const Text& email, const Text& token, Reply<SubmitChangeEmailRes> reply)
{
    // The address is sent again beside the token, since ChangeEmail leaves nothing behind on this
    // side.
    Send(SubmitChangeEmailReq{.Email = email, .Token = token}, std::move(reply));
}

void HubRequests::DeleteAccount(Reply<DeleteAccountRes> reply)
{
    Send(DeleteAccountReq{}, std::move(reply));
}

void HubRequests::SignOut(Reply<LogOutRes> reply)
{
    Send(LogOutReq{}, std::move(reply));
}

void HubRequests::SaveUserFirebaseToken(const Text& token, Reply<SaveUserFirebaseTokenRes> reply)
{
    Send(SaveUserFirebaseTokenReq{.FirebaseToken = token}, std::move(reply));
}
