#pragma once

// The small records and enumerations that almost every hub family uses.

#include "messages/framework/Message.h"

namespace common::nimbo {

// The app store that a build is made for.
WIRE_ENUM(Markets, std::int32_t, Cafebazaar = 0, GooglePlay = 1, Myket = 2)

// An account's language. An EN account gets no toasts, banners or tutorials.
WIRE_ENUM(NimboLanguages, std::int32_t, NAN_ = 0, EN = 2, FA = 4)

// A server text in both languages.
struct LocaliseString {
    Text Fa;
    Text En;

    WIRE_FIELDS(LocaliseString, (0, Fa), (1, En))
};

// A picture from a fixed set. The set names the folder.
struct Icon {
    int ID{};
    Text FileName;

    WIRE_FIELDS(Icon, (0, ID), (1, FileName))
};

struct Avatar : Icon {
    bool HasVIPLimit{}; // only VIP players may pick it

    WIRE_FIELDS(Avatar, (50, HasVIPLimit))
};

struct AvatarFrame {
    int ID{};
    Text URL;

    WIRE_FIELDS(AvatarFrame, (0, ID), (1, URL))
};

// The first record with this ID, or null. A null entry does not pass for ID 0.
template <class T>
Record<T> FindByID(const Records<T>& records, int id)
{
    return records.Find([id](const Record<T>& record) { return record && record->ID == id; });
}

} // namespace common::nimbo

namespace nimbo = common::nimbo;
