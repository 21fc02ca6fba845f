#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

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

// Inflates one whole zlib stream held in memory into a growing buffer; bytes
// after the end of the stream are ignored. A stream that ends early fails with
// "buffer error". Output beyond maxOutput throws InflateLimitError.
std::vector<std::uint8_t> InflateWhole(std::span<const std::uint8_t> input,
                                       std::size_t maxOutput = SIZE_MAX);

// Compresses a whole buffer into one zlib stream at the given level.
std::vector<std::uint8_t> DeflateWhole(std::span<const std::uint8_t> input, int level);

} // namespace pomarelle
