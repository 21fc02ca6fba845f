#include "engine/DataResources.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace pomarelle {

namespace {

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

// Handing pages back makes the system stop every other running thread of
// the program to forget the addresses, which start-up's worker would do
// some forty times while the toolkit starts. Small pictures (under a
// megabyte in all) are left until the whole block is handed back.
constexpr std::size_t kSmallestReleasedResource = 64 * 1024;

} // namespace

std::optional<std::span<const std::uint8_t>> FindDataResource(std::string_view name) {
    for (const DataResource& r : DataResourceTable()) {
        if (SameNameIgnoringCase(r.Name, name)) {
            return r.Bytes;
        }
    }
    return std::nullopt;
}

void ReleaseDataResourcePages(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kSmallestReleasedResource) {
        return;
    }
    const std::span<const std::uint8_t> block = DataResourceFileBlock();
    const auto blockBegin = reinterpret_cast<std::uintptr_t>(block.data());
    const auto begin = reinterpret_cast<std::uintptr_t>(bytes.data());
    if (block.empty() || begin < blockBegin || begin + bytes.size() > blockBegin + block.size()) {
        return;
    }
#if defined(__linux__)
    // Only the whole pages: those shared with the neighbours stay. The
    // block is read-only and mapped from the file, so a later read of these
    // bytes brings them back from the file cache. Advice only: a refusal
    // changes nothing.
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t end = (begin + bytes.size()) / page * page;
    if (first < end) {
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
    }
#endif
}

} // namespace pomarelle
