/*
 * Builds the message registry early by asking for it once.
 */
#include "messages/Startup.h"

#include "messages/GeneratedResolver.h"

void Startup::Initialize()
{
    GeneratedResolver::Instance();
}
