#pragma once

namespace platform {

// Hands back to the system the pages that freed memory holds, in the heaps of every thread. A start frees much of what
// it made, but the allocator keeps those pages resident for later requests until it is told otherwise.
void ReturnFreedMemory();

} // namespace platform
