#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

struct z_stream_s;

namespace pomarelle {

// A zlib stream that could not be inflated or deflated. Its text is zlib's own
// message for the error code ("data error", "buffer error", ...).
class ZlibError : public std::runtime_error {
public:
    explicit ZlibError(const std::string& text) : std::runtime_error(text) {}
};

// Inflating produced more than the caller allows.
class InflateLimitError : public std::runtime_error {
public:
    InflateLimitError() : std::runtime_error("inflated data too large") {}
};

// What inflating checks besides the stream's structure. The program's own
// built-in resources were checked when it was built, so their checksums are
// not worked out again at every start (a sixth of the work of inflating).
enum class ZlibCheck { Checksum, BuiltIn };

// Starts inflating a zlib stream held in memory (inflateInit and next_in set);
// with ZlibCheck::BuiltIn the stream's checksum at its end goes unread. A
// stream whose two-byte header is damaged throws ZlibError, as inflating it
// would.
void BeginInflate(z_stream_s& stream, std::span<const std::uint8_t> input, ZlibCheck check);

// Inflates one whole zlib stream held in memory into a growing buffer; bytes
// after the end of the stream are ignored. A stream that ends early fails with
// "buffer error". Output beyond maxOutput throws InflateLimitError.
std::vector<std::uint8_t> InflateWhole(std::span<const std::uint8_t> input,
                                       std::size_t maxOutput = SIZE_MAX,
                                       ZlibCheck check = ZlibCheck::Checksum);

// Compresses a whole buffer into one zlib stream at the given level.
std::vector<std::uint8_t> DeflateWhole(std::span<const std::uint8_t> input, int level);

} // namespace pomarelle
