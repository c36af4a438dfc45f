/*
 * Holds the one message registry, built on first use and then shared.
 */
#include "messages/GeneratedResolver.h"

const wire::Registry& GeneratedResolver::Instance()
{
    static const wire::Registry registry("MessagePack.Resolvers.GeneratedResolver", Rows());
    return registry;
}
