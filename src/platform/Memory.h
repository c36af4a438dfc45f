#pragma once

namespace platform {

// Hands back to the system the pages that freed memory holds, in the heaps of every thread. A start frees much of what
// it made, but the allocator keeps those pages resident for later requests until it is told otherwise.
void ReturnFreedMemory();

// Before any thread starts: the threads share two heaps instead of one each, which would keep their own free pages.
void KeepFewHeaps();

} // namespace platform
