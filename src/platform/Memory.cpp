#include "platform/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

#if defined(__linux__)
// The program's read-only segments: its code and constants, whose pages are the file's own. Unmapped, they are mapped
// again from the file as they are next read, one page at a time rather than in runs around each.
void ForgetProgramPages()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const auto page = static_cast<ElfW(Addr)>(sysconf(_SC_PAGESIZE));
            for (int index = 0; index < info->dlpi_phnum; ++index) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[index];
                // A writable segment holds what loading relocated, which the file does not have.
                if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) != 0)
                    continue;
                const ElfW(Addr) from = (info->dlpi_addr + segment.p_vaddr) & ~(page - 1);
                const ElfW(Addr) to = info->dlpi_addr + segment.p_vaddr + segment.p_memsz;
                void* const start = reinterpret_cast<void*>(from);
                madvise(start, to - from, MADV_RANDOM);
                madvise(start, to - from, MADV_DONTNEED);
            }
            return 1; // The program comes first, before the libraries.
        },
        nullptr);
}
#endif

} // namespace

void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
#if defined(__linux__)
    ForgetProgramPages();
#endif
}

void KeepFewHeaps()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
#endif
}

} // namespace platform
