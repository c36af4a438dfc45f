#pragma once

#include "engine/Owner.h"

// The gift codes that come in links.
namespace GiftCodes {

// Credits the code's gift, or says in a toast why there is none.
void Redeem(Owner owner, const QString& code);

} // namespace GiftCodes
