#pragma once

#include "engine/Event.h"

namespace people {

// The account on this device has just registered: by phone, by user name or by Google. Windows that offer
// registration hide the offer; the header and the chat have been told already.
inline Event<> accountRegistered;

} // namespace people
