/*
 * Narrows a byte block to the whole pages inside it and passes the advice to madvise, whose result
 * is ignored; outside Linux it does nothing.
 */
#include "engine/PageAdvice.h"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace pomarelle {

void AdviseWholePages(const std::uint8_t* data, std::size_t bytes, PageAdvice advice) {
#if defined(__linux__)
#if defined(MADV_POPULATE_WRITE)
    const int call = advice == PageAdvice::MakeResident ? MADV_POPULATE_WRITE : MADV_DONTNEED;
#else
    if (advice == PageAdvice::MakeResident) {
        return; // older systems: the first writes fault the pages in
    }
    const int call = MADV_DONTNEED;
#endif
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    // Start rounds up, end rounds down: with 4096-byte pages, 10000 bytes from 5000 give 8192 to
    // 12288.
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t end = (begin + bytes) / page * page;
    // Without a whole page inside, end may lie below first and the unsigned length would wrap.
    if (first < end) {
        madvise(reinterpret_cast<void*>(first), end - first, call);
    }
#else
    (void)data;
    (void)bytes;
    (void)advice;
#endif
}

} // namespace pomarelle
