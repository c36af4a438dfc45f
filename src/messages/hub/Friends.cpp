/*
 * Picks the text key for a failed friend search and reads online states by request position.
 */
#include "messages/hub/Friends.h"

namespace common::nimbo {

QString TextKeyOf(AddFriendError error)
{
    switch (error) {
    case AddFriendError::UserNotFound:
        return "AddFriendError.UserNotFound";
    case AddFriendError::FrindshipExist:
        return "AddFriendError.FriendshipExist";
    case AddFriendError::RequestedBefore:
        return "AddFriendError.RequestedBefore";
    // IsNotRegistered, IdIsNotValid and even Ok share this general key.
    default:
        return "AddFriendError";
    }
}

Status GetUsersStatusRes::StatusAt(int index) const
{
    // With two states in the reply, index 2 or -1 gives Offline without touching the list.
    return index >= 0 && index < std::ssize(UsersStatus) ? UsersStatus.At(index) : Status::Offline;
}

} // namespace common::nimbo
