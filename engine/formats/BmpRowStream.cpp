#include "engine/formats/BmpRowStream.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/Zlib.h"
#include "engine/formats/BmpFormat.h"

namespace pomarelle {

namespace {

constexpr std::uint32_t kMaxPixelOffset = 4096;
constexpr std::size_t kHeaderBytes = bmp::kBitCountAt + 2; // up to and including the bit count
constexpr std::size_t kStoredBlockHeader = 5;              // the block's type byte, LEN, NLEN

// The data of every block of a raw deflate stream made of stored blocks
// alone, each whole and the last one final; empty for any other stream.
std::vector<std::span<const std::uint8_t>> StoredBlocks(std::span<const std::uint8_t> deflate) {
    std::vector<std::span<const std::uint8_t>> blocks;
    std::size_t at = 0;
    for (;;) {
        if (deflate.size() - at < kStoredBlockHeader) {
            return {};
        }
        const std::uint8_t type = deflate[at];
        const std::size_t length = deflate[at + 1] | std::size_t(deflate[at + 2]) << 8;
        const std::size_t inverted = deflate[at + 3] | std::size_t(deflate[at + 4]) << 8;
        if ((type >> 1 & 3) != 0 || (length ^ 0xFFFF) != inverted) {
            return {};
        }
        at += kStoredBlockHeader;
        if (deflate.size() - at < length) {
            return {};
        }
        blocks.push_back(deflate.subspan(at, length));
        at += length;
        if ((type & 1) != 0) {
            return blocks;
        }
    }
}

} // namespace

BmpRowStream::BmpRowStream(std::span<const std::uint8_t> compressed) {
    BeginInflate(zs_, compressed, ZlibCheck::BuiltIn);
    // A damaged header, or no memory for the blocks' list, throws from
    // here, where no destructor will end the stream.
    try {
        // Past the two header bytes that BeginInflate has checked.
        stored_ = StoredBlocks(compressed.subspan(2));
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

void BmpRowStream::SkipRows(std::int32_t rows) {
    if (rows > 0 && !Read(nullptr, rowBytes_ * std::size_t(rows))) {
        throw ZlibError(zError(Z_BUF_ERROR));
    }
}

bool BmpRowStream::ReadStored(std::uint8_t* out, std::size_t count) {
    while (count > 0) {
        if (piece_ == stored_.size()) {
            return false;
        }
        const std::span<const std::uint8_t> block = stored_[piece_];
        const std::size_t taken = std::min(count, block.size() - pieceRead_);
        if (out != nullptr) {
            std::memcpy(out, block.data() + pieceRead_, taken);
            out += taken;
        }
        count -= taken;
        pieceRead_ += taken;
        if (pieceRead_ == block.size()) {
            ++piece_;
            pieceRead_ = 0;
        }
    }
    return true;
}

bool BmpRowStream::Read(std::uint8_t* out, std::size_t count) {
    if (!stored_.empty()) {
        return ReadStored(out, count);
    }
    if (out == nullptr) {
        // Inflated into a scratch row a piece at a time.
        std::array<std::uint8_t, 4096> scratch;
        for (; count > scratch.size(); count -= scratch.size()) {
            if (!Read(scratch.data(), scratch.size())) {
                return false;
            }
        }
        return Read(scratch.data(), count);
    }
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
