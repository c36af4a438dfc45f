#pragma once

// The server framework's two-step sign-in, which opens both the hub and the chat connection: registering yields a user
// identifier and a key, and logging in presents them.

#include "messages/framework/Message.h"
#include "messages/framework/ServiceData.h"

// What a client may tell of its device. The processor's members joined last, hence their keys.
struct ExtraInfo {
    Text DeviceType;
    Text ProcessorType;
    int ProcessorFrequency{};
    int ProcessorCount{};
    Text DeviceOS;
    Text DeviceId;
    Text Email;
    int SystemMemory{};
    int GraphicMemory{};
    int MaxTextureSize{};
    Text GraphicDeviceName;
    Text GraphicDeviceVersion;
    Text GraphicDeviceType;
    bool SupportsHD{};
    Text InstallerName;
    Text AdjustId;
    Text AdjustAttribution;
    Text MacAddress;

    WIRE_FIELDS(ExtraInfo, (0, DeviceType), (15, ProcessorType), (16, ProcessorFrequency), (17, ProcessorCount),
                (1, DeviceOS), (2, DeviceId), (3, Email), (4, SystemMemory), (5, GraphicMemory), (6, MaxTextureSize),
                (7, GraphicDeviceName), (8, GraphicDeviceVersion), (9, GraphicDeviceType), (10, SupportsHD),
                (11, InstallerName), (12, AdjustId), (13, AdjustAttribution), (14, MacAddress))
};

namespace Kestra::Common {

WIRE_ENUM(Platform, std::int32_t, Unknown = 0, Ios = 1, Google = 2, Bazaar = 3, Windows = 4)

WIRE_ENUM(Languages, std::int32_t, NAN_ = 0, EN = 2, FA = 4)

// What both steps say about the client. It never travels by itself.
struct SessionArgs : Message {
    Text Version;
    Common::Platform Platform{};
    Record<::ExtraInfo> ExtraInfo;
    Languages Language{};

    WIRE_FIELDS(SessionArgs, (0, Version), (1, Platform), (2, ExtraInfo), (3, Language))
};

struct RegisterArgs : SessionArgs {
    Text Key;
    Text Sig;

    WIRE_CASE(RegisterArgs, 1, (4, Key), (5, Sig))
};

struct RegisterRes : Message {
    std::int64_t UserId{};
    Text AuthKey;

    WIRE_CASE(RegisterRes, 2, (0, UserId), (1, AuthKey))
};

struct LoginArgs : SessionArgs {
    std::int64_t UserId{};
    Text AuthKey;

    WIRE_CASE(LoginArgs, 3, (4, UserId), (5, AuthKey))
};

struct ClientConfig {
    Text CdnRoot;
    Text ContentVersion;
    Text DataVersion;

    WIRE_VALUE(ClientConfig, (0, CdnRoot), (1, ContentVersion), (2, DataVersion))
};

struct LoginRes : Message {
    ClientConfig Config;
    Bytes State;
    Text Host;
    List<Service> Services;
    Map<Text, Text> ABGroup;

    WIRE_CASE(LoginRes, 4, (0, Config), (2, State), (3, Host), (4, Services), (6, ABGroup))
};

} // namespace Kestra::Common
