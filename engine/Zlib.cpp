#include "engine/Zlib.h"

#include <algorithm>

#include <zlib.h>

#include "engine/InflatePrefetch.h"

namespace pomarelle {

namespace {

std::size_t RoundUp256(std::size_t n) {
    return (n + 255) / 256 * 256;
}

} // namespace

std::vector<std::uint8_t> InflateWhole(std::span<const std::uint8_t> input, std::size_t maxOutput) {
    if (const std::vector<std::uint8_t>* ready = InflatePrefetch::Find(input)) {
        if (ready->size() > maxOutput) {
            throw InflateLimitError();
        }
        return *ready;
    }
    z_stream zs{};
    int rc = inflateInit(&zs);
    if (rc != Z_OK) {
        throw ZlibError(zError(rc));
    }
    // The stream stores no inflated size: start at the input's size and grow
    // by that step whenever inflate runs out of room.
    const std::size_t step = std::max<std::size_t>(RoundUp256(input.size()), 256);
    std::vector<std::uint8_t> out(std::min(step, std::max<std::size_t>(maxOutput, 1)));
    zs.next_in = const_cast<Bytef*>(input.data());
    zs.avail_in = static_cast<uInt>(input.size());
    std::size_t produced = 0;
    for (;;) {
        zs.next_out = out.data() + produced;
        zs.avail_out = static_cast<uInt>(out.size() - produced);
        rc = inflate(&zs, Z_NO_FLUSH);
        produced = out.size() - zs.avail_out;
        if (rc == Z_STREAM_END) {
            break;
        }
        if (rc == Z_OK && zs.avail_out == 0) {
            if (out.size() >= maxOutput) {
                inflateEnd(&zs);
                throw InflateLimitError();
            }
            out.resize(std::min(out.size() + step, maxOutput));
            continue;
        }
        if (rc == Z_OK || rc == Z_BUF_ERROR) {
            // No progress is possible: the input ended before the stream did.
            rc = Z_BUF_ERROR;
        }
        inflateEnd(&zs);
        throw ZlibError(zError(rc));
    }
    inflateEnd(&zs);
    out.resize(produced);
    return out;
}

std::vector<std::uint8_t> DeflateWhole(std::span<const std::uint8_t> input, int level) {
    z_stream zs{};
    int rc = deflateInit2(&zs, level, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY);
    if (rc != Z_OK) {
        throw ZlibError(zError(rc));
    }
    const std::size_t n = input.size();
    std::vector<std::uint8_t> out(RoundUp256(n + n / 10 + 12));
    zs.next_in = const_cast<Bytef*>(input.data());
    zs.avail_in = static_cast<uInt>(n);
    std::size_t produced = 0;
    for (;;) {
        zs.next_out = out.data() + produced;
        zs.avail_out = static_cast<uInt>(out.size() - produced);
        rc = deflate(&zs, Z_FINISH);
        produced = out.size() - zs.avail_out;
        if (rc == Z_STREAM_END) {
            break;
        }
        if (rc == Z_OK || rc == Z_BUF_ERROR) {
            out.resize(out.size() + 256);
            continue;
        }
        deflateEnd(&zs);
        throw ZlibError(zError(rc));
    }
    deflateEnd(&zs);
    out.resize(produced);
    return out;
}

} // namespace pomarelle
