#pragma once

#include "codec/Wire.h"

namespace Kestra::Common {

// The base of everything that travels alone in a frame, to or from the hub or the chat server.
struct Message {
    WIRE_UNION(Message)
};

} // namespace Kestra::Common

using Kestra::Common::Message;
