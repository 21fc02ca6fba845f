#include "engine/formats/BmpRowStream.h"

#include <array>

#include "engine/Zlib.h"
#include "engine/formats/BmpFormat.h"

namespace pomarelle {

namespace {

constexpr std::uint32_t kMaxPixelOffset = 4096;
constexpr std::size_t kHeaderBytes = bmp::kBitCountAt + 2; // up to and including the bit count

} // namespace

BmpRowStream::BmpRowStream(std::span<const std::uint8_t> compressed) {
    BeginInflate(zs_, compressed, ZlibCheck::BuiltIn);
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
    if (!Read(header.data(), header.size()) || header[bmp::kSignatureAt] != 'B' ||
        header[bmp::kSignatureAt + 1] != 'M') {
        return;
    }
    const std::uint32_t offset = bmp::ReadLe32(&header[bmp::kPixelOffsetAt]);
    const auto width = std::int32_t(bmp::ReadLe32(&header[bmp::kWidthAt]));
    const auto height = std::int32_t(bmp::ReadLe32(&header[bmp::kHeightAt]));
    const int bits = header[bmp::kBitCountAt] | header[bmp::kBitCountAt + 1] << 8;
    if (width <= 0 || height <= 0 || width > kMaxPicterSide || height > kMaxPicterSide ||
        bits != 24 || offset < kHeaderBytes || offset > kMaxPixelOffset) {
        return;
    }
    std::array<std::uint8_t, kMaxPixelOffset> skipped{};
    if (!Read(skipped.data(), offset - kHeaderBytes)) {
        return;
    }
    width_ = width;
    height_ = height;
    rowBytes_ = bmp::PaddedRowBytes(width);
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
