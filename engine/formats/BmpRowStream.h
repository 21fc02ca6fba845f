#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <zlib.h>

namespace pomarelle {

// Reads a compressed 24-bit bottom-up BMP one file row at a time, so that a
// picture can be drawn without ever holding all of its pixels: bottom row
// first, as stored. Every size is checked against the limits of the loader.
// A stream made only of stored blocks, as the program's own pictures are, is
// read straight from its blocks: no copy through zlib's window, and rows
// are skipped without being read.
class BmpRowStream {
public:
    // Inflates and checks the header; Valid() tells whether it holds a
    // 24-bit picture. A damaged stream throws ZlibError.
    explicit BmpRowStream(std::span<const std::uint8_t> compressed);
    ~BmpRowStream();
    BmpRowStream(const BmpRowStream&) = delete;
    BmpRowStream& operator=(const BmpRowStream&) = delete;

    bool Valid() const { return width_ > 0; }
    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    // The bytes of one file row: Width * 3, padded to a multiple of four.
    std::size_t RowBytes() const { return rowBytes_; }

    // Inflates the next file row into row (RowBytes() bytes); throws
    // ZlibError when the stream ends before the picture does.
    void ReadRow(std::uint8_t* row);
    // Passes over the next rows as ReadRow would read them, with its error.
    void SkipRows(std::int32_t rows);

private:
    // Reads and checks the header and skips to the first row.
    void ReadHeader();
    // Fills exactly count bytes, or passes over them when out is null;
    // false when the stream ends first.
    bool Read(std::uint8_t* out, std::size_t count);
    bool ReadStored(std::uint8_t* out, std::size_t count);

    z_stream zs_{};
    // The data of each stored block when the stream has no other kind, and
    // where reading stands in them; empty for a stream zlib inflates.
    std::vector<std::span<const std::uint8_t>> stored_;
    std::size_t piece_ = 0;
    std::size_t pieceRead_ = 0;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::size_t rowBytes_ = 0;
};

} // namespace pomarelle
