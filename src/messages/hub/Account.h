#pragma once

// Registration, login, password and e-mail changes, and the rewards for registering and inviting.

#include "messages/hub/SharedRecords.h"

namespace common::nimbo {

struct LongUserInfo;
struct LongerUserInfo;

WIRE_ENUM(RegistrationType, std::int32_t, Phone = 0, UsernamePassword = 1, Google = 2)

WIRE_ENUM(RegisterPhoneNumberError, std::int32_t, OK = 0, DuplicatePhoneNumber = 1, DeletedAccount = 2)

WIRE_ENUM(RegisterAccountError, std::int32_t, Ok = 0, WrongToken = 1, DuplicateUsername = 2, WrongInviteCode = 3,
          AlreadyRegistered = 4)

WIRE_ENUM(GetTokenByPhoneErrors, std::int32_t, OK = 0, PhoneNotExist = 1)

WIRE_ENUM(LoginErrors, std::int32_t, OK = 0, WrongToken = 1, AccoutnNotFound = 2, WrongPassword = 3,
          AccountIsDeleted = 4)

WIRE_ENUM(SignedInOrSignedUp, std::int32_t, SignIn = 0, SignUp = 1)

WIRE_ENUM(ForgetPasswordErrors, std::int32_t, OK = 0, EmailNotFound = 1, UsernameIsNull = 2, SendEmailError = 3,
          NotMatchUsernameAndEmail = 4)

WIRE_ENUM(ChangeEmailErrors, std::int32_t, OK = 0, DuplicateEmail = 1, SendEmailFailed = 2)

WIRE_ENUM(SubmitChangeEmailErrors, std::int32_t, OK = 0, WrongToken = 1)

// Asks for a registration code by SMS.
struct RegisterPhoneNumberReq : Message {
    Text Phone;

    WIRE_CASE(RegisterPhoneNumberReq, 23, (0, Phone))
};

struct RegisterPhoneNumberRes : Message {
    bool Result{};
    RegisterPhoneNumberError Error{};

    WIRE_CASE(RegisterPhoneNumberRes, 24, (0, Result), (1, Error))
};

struct RegisterAccountReq : Message {
    nimbo::RegistrationType RegistrationType{};
    Text Phone;
    int Token{}; // the code from the SMS
    Text Username;
    Text Password;
    Text InviteCode;

    WIRE_CASE(RegisterAccountReq, 21, (0, RegistrationType), (1, Phone), (2, Token), (3, Username), (4, Password),
              (5, InviteCode))
};

struct RegisterAccountRes : Message {
    bool Result{};
    nimbo::RegisterAccountError RegisterAccountError{};
    bool HasInviteCode{}; // the code was accepted, so its reward is due

    WIRE_CASE(RegisterAccountRes, 22, (0, Result), (1, RegisterAccountError), (2, HasInviteCode))
};

// Asks for a login code by SMS.
struct GetTokenByPhoneReq : Message {
    Text Phone;

    WIRE_CASE(GetTokenByPhoneReq, 106, (0, Phone))
};

struct GetTokenByPhoneRes : Message {
    bool Result{};
    GetTokenByPhoneErrors Error{};

    WIRE_CASE(GetTokenByPhoneRes, 107, (0, Result), (1, Error))
};

struct NimboLoginReq : Message {
    nimbo::RegistrationType RegistrationType{};
    Text Phone;
    int Token{}; // the code from the SMS
    Text Username;
    Text Password;
    Text DeviceID;
    int Version{}; // the build number

    WIRE_CASE(NimboLoginReq, 93, (0, RegistrationType), (1, Phone), (2, Token), (3, Username), (4, Password),
              (5, DeviceID), (6, Version))
};

struct NimboLoginRes : Message {
    bool Result{};
    LoginErrors Error{};
    Record<LongerUserInfo> UserInfo;

    WIRE_CASE(NimboLoginRes, 94, (0, Result), (1, Error), (2, UserInfo))
};

struct GoogleSignInReq : Message {
    Text Email;
    Text DeviceID;

    WIRE_CASE(GoogleSignInReq, 156, (0, Email), (1, DeviceID))
};

struct GoogleSignInRes : Message {
    bool Result{};
    nimbo::SignedInOrSignedUp SignedInOrSignedUp{};
    Record<LongUserInfo> UserInfo;

    WIRE_CASE(GoogleSignInRes, 157, (0, Result), (1, SignedInOrSignedUp), (2, UserInfo))
};

struct ForgetPasswordReq : Message {
    Text Email;
    Text Username;

    WIRE_CASE(ForgetPasswordReq, 95, (0, Email), (1, Username))
};

struct ForgetPasswordRes : Message {
    bool Result{};
    ForgetPasswordErrors Error{};

    WIRE_CASE(ForgetPasswordRes, 96, (0, Result), (1, Error))
};

struct ChangePasswordReq : Message {
    Text NewPassword;

    WIRE_CASE(ChangePasswordReq, 104, (0, NewPassword))
};

struct ChangePasswordRes : Message {
    WIRE_CASE(ChangePasswordRes, 105)
};

// Asks for a confirmation code at the new address.
struct ChangeEmailReq : Message {
    Text Email;

    WIRE_CASE(ChangeEmailReq, 83, (0, Email))
};

struct ChangeEmailRes : Message {
    bool Result{};
    ChangeEmailErrors Error{};

    WIRE_CASE(ChangeEmailRes, 84, (0, Result), (1, Error))
};

struct SubmitChangeEmailReq : Message {
    Text Email;
    Text Token; // the code from the mail

    WIRE_CASE(SubmitChangeEmailReq, 91, (0, Email), (1, Token))
};

struct SubmitChangeEmailRes : Message {
    bool Result{};
    SubmitChangeEmailErrors Error{};

    WIRE_CASE(SubmitChangeEmailRes, 92, (0, Result), (1, Error))
};

struct DeleteAccountReq : Message {
    WIRE_CASE(DeleteAccountReq, 89)
};

struct DeleteAccountRes : Message {
    WIRE_CASE(DeleteAccountRes, 90)
};

struct ClaimRegistrationRewardReq : Message {
    bool HasInviteCode{};

    WIRE_CASE(ClaimRegistrationRewardReq, 111, (0, HasInviteCode))
};

// The one reply whose key is below its request's.
struct ClaimRegistrationRewardRes : Message {
    bool HasInviteCode{}; // the invitation reward is due as well

    WIRE_CASE(ClaimRegistrationRewardRes, 110, (0, HasInviteCode))
};

// Pushed to the inviter when an invited player joins.
struct InvitationRewardAdded : Message {
    Text Nickname;
    int InvitedID{};

    WIRE_CASE(InvitationRewardAdded, 97, (0, Nickname), (1, InvitedID))
};

struct ClaimInvitationRewardReq : Message {
    int InvitedID{}; // the invited player, whichever of the two claims

    WIRE_CASE(ClaimInvitationRewardReq, 100, (0, InvitedID))
};

struct ClaimInvitationRewardRes : Message {
    WIRE_CASE(ClaimInvitationRewardRes, 101)
};

} // namespace common::nimbo
