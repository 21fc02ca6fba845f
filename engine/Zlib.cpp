#include "engine/Zlib.h"

#include <algorithm>

#include <zlib.h>

namespace pomarelle {

namespace {

std::size_t RoundUp256(std::size_t n) {
    return (n + 255) / 256 * 256;
}

} // namespace

void BeginInflate(z_stream_s& zs, std::span<const std::uint8_t> input, ZlibCheck check) {
    if (check == ZlibCheck::Checksum) {
        const int rc = inflateInit(&zs);
        if (rc != Z_OK) {
            throw ZlibError(zError(rc));
        }
        zs.next_in = const_cast<Bytef*>(input.data());
        zs.avail_in = static_cast<uInt>(input.size());
        return;
    }
    // The two header bytes are checked here as inflate would, with its
    // errors; the deflate data after them is inflated raw, which leaves the
    // checksum after it unread. A preset dictionary is never used.
    if (input.size() < 2) {
        throw ZlibError(zError(Z_BUF_ERROR));
    }
    if ((input[0] & 0x0F) != Z_DEFLATED || (input[0] >> 4) > 7 ||
        (input[0] * 256 + input[1]) % 31 != 0 || (input[1] & 0x20) != 0) {
        throw ZlibError(zError(Z_DATA_ERROR));
    }
    const int rc = inflateInit2(&zs, -MAX_WBITS);
    if (rc != Z_OK) {
        throw ZlibError(zError(rc));
    }
    zs.next_in = const_cast<Bytef*>(input.data() + 2);
    zs.avail_in = static_cast<uInt>(input.size() - 2);
}

std::vector<std::uint8_t> InflateWhole(std::span<const std::uint8_t> input, std::size_t maxOutput,
                                       ZlibCheck check) {
    z_stream zs{};
    BeginInflate(zs, input, check);
    // The stream stores no inflated size: start at the input's size and grow
    // by that step whenever inflate runs out of room.
    const std::size_t step = std::max<std::size_t>(RoundUp256(input.size()), 256);
    std::vector<std::uint8_t> out(std::min(step, std::max<std::size_t>(maxOutput, 1)));
    std::size_t produced = 0;
    for (;;) {
        zs.next_out = out.data() + produced;
        zs.avail_out = static_cast<uInt>(out.size() - produced);
        int rc = inflate(&zs, Z_NO_FLUSH);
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
