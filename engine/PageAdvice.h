#pragma once

#include <cstddef>
#include <cstdint>

namespace pomarelle {

// What the system is told about the memory pages wholly inside a block.
enum class PageAdvice {
    // Make them resident now, in one call, rather than one fault at a time
    // as they are first written.
    MakeResident,
    // Take them back. Only for read-only pages mapped from a file, whose
    // contents the next read brings back from the file cache: other pages
    // would come back zeroed.
    DropFilePages,
};

// Gives the advice for the whole pages among the bytes; the pages the block
// shares with its neighbours are left alone. Advice only: where the system
// has no such call, or refuses it, nothing changes.
void AdviseWholePages(const std::uint8_t* data, std::size_t bytes, PageAdvice advice);

} // namespace pomarelle
