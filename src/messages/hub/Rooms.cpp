/*
 * Joins a fixed prefix to the enumerator's name, as in MatchmakingErrorReason.CanceledByOwner.
 */
#include "messages/hub/Rooms.h"

#include "codec/Enum.h"

namespace common::nimbo {

QString TextKeyOf(MatchmakingErrorReason reason)
{
    return "MatchmakingErrorReason." + wire::EnumName(reason);
}

} // namespace common::nimbo
