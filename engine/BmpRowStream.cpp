/*
 * Unpacks a zlib-compressed 24-bit BMP piece by piece, so its pixel rows can be fetched one at a
 * time without the whole picture in memory. The constructor opens the stream and consumes
 * everything up to the pixels; each ReadRow call then takes the next row in stored order, with no
 * way back. Both pull bytes through Read, and zs_ carries the position from one call to the next.
 */
#include "engine/BmpRowStream.h"

#include <array>

#include "engine/Zlib.h"

namespace pomarelle {

namespace {

// The same limits as the whole-picture loader.
constexpr std::int32_t kMaxSide = 16384;
constexpr std::uint32_t kMaxPixelOffset = 4096;
constexpr std::size_t kHeaderBytes = 30; // up to and including the bit count

std::uint32_t Le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

} // namespace

BmpRowStream::BmpRowStream(std::span<const std::uint8_t> compressed) {
    const int rc = inflateInit(&zs_);
    if (rc != Z_OK) {
        throw ZlibError(zError(rc));
    }
    // The stream reads through this pointer on later calls too, so the compressed bytes must
    // outlive the object.
    zs_.next_in = const_cast<Bytef*>(compressed.data());
    zs_.avail_in = static_cast<uInt>(compressed.size());
    // A damaged header throws from here, where no destructor will end the
    // stream.
    try {
        ReadHeader();
    } catch (...) {
        inflateEnd(&zs_);
        throw;
    }
}

void BmpRowStream::ReadHeader() {
    std::array<std::uint8_t, kHeaderBytes> header{};
    if (!Read(header.data(), header.size()) || header[0] != 'B' || header[1] != 'M') {
        return;
    }
    const std::uint32_t offset = Le32(&header[10]);
    const auto width = std::int32_t(Le32(&header[18]));
    const auto height = std::int32_t(Le32(&header[22]));
    const int bits = header[28] | header[29] << 8;
    // A top-down BMP has a negative height and is turned away here. The offset limit keeps the
    // skip below inside its 4096-byte buffer.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || bits != 24 ||
        offset < kHeaderBytes || offset > kMaxPixelOffset) {
        return;
    }
    std::array<std::uint8_t, kMaxPixelOffset> skipped{};
    if (!Read(skipped.data(), offset - kHeaderBytes)) {
        return;
    }
    width_ = width;
    height_ = height;
    // Stored rows are padded to 4 bytes: width 5 gives 15 + 3 = 18, rounded down to 16.
    rowBytes_ = (std::size_t(width) * 3 + 3) & ~std::size_t(3);
}

BmpRowStream::~BmpRowStream() {
    inflateEnd(&zs_);
}

void BmpRowStream::ReadRow(std::uint8_t* row) {
    if (!Read(row, rowBytes_)) {
        throw ZlibError(zError(Z_BUF_ERROR));
    }
}

bool BmpRowStream::Read(std::uint8_t* out, std::size_t count) {
    zs_.next_out = out;
    zs_.avail_out = static_cast<uInt>(count);
    while (zs_.avail_out > 0) {
        const int rc = inflate(&zs_, Z_NO_FLUSH);
        // The stream may end exactly on the last requested byte, which still counts as success.
        if (rc == Z_STREAM_END) {
            return zs_.avail_out == 0;
        }
        if (rc == Z_BUF_ERROR) {
            return false; // the input ended before the stream did
        }
        if (rc != Z_OK) {
            throw ZlibError(zError(rc));
        }
    }
    return true;
}

} // namespace pomarelle
