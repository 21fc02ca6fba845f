#include "engine/formats/PngFormat.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string_view>

#include <zlib.h>

#include "engine/AtomicFile.h"
#include "engine/Zlib.h"

namespace pomarelle {

namespace {

using png::Filter;

void PutBe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v >> 24));
    out.push_back(std::uint8_t(v >> 16));
    out.push_back(std::uint8_t(v >> 8));
    out.push_back(std::uint8_t(v));
}

void PutChunk(std::vector<std::uint8_t>& out, std::string_view type,
              std::span<const std::uint8_t> data) {
    PutBe32(out, std::uint32_t(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // zlib's crc32 takes its length as a uInt; an IDAT of a picture of the
    // largest allowed size still fits.
    const uLong crc = crc32(0L, out.data() + typeAt, uInt(out.size() - typeAt));
    PutBe32(out, std::uint32_t(crc));
}

// The row in file order: the picture keeps blue-green-red, PNG wants
// red-green-blue.
void ToRgb(const std::uint8_t* bgr, std::size_t bytes, std::uint8_t* rgb) {
    for (std::size_t i = 0; i < bytes; i += 3) {
        rgb[i] = bgr[i + 2];
        rgb[i + 1] = bgr[i + 1];
        rgb[i + 2] = bgr[i];
    }
}

// How far a filtered row is from all zeroes, reading each byte as signed:
// the usual cheap estimate of how well the row will deflate.
std::uint64_t Cost(const std::uint8_t* row, std::size_t bytes) {
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < bytes; ++i) {
        sum += std::uint64_t(std::abs(int(std::int8_t(row[i]))));
    }
    return sum;
}

// Filters one RGB row against the row above (all zero for the top row) into
// out: the filter type byte, then the bytes. Keeps whichever of None, Sub
// and Up costs least.
void FilterRow(const std::uint8_t* row, const std::uint8_t* above, std::size_t bytes,
               std::vector<std::uint8_t>& sub, std::vector<std::uint8_t>& up, std::uint8_t* out) {
    for (std::size_t i = 0; i < bytes; ++i) {
        sub[i] = std::uint8_t(row[i] - (i >= 3 ? row[i - 3] : 0));
        up[i] = std::uint8_t(row[i] - above[i]);
    }
    Filter best = Filter::None;
    const std::uint8_t* bestBytes = row;
    std::uint64_t bestCost = Cost(row, bytes);
    if (const std::uint64_t c = Cost(sub.data(), bytes); c < bestCost) {
        best = Filter::Sub;
        bestBytes = sub.data();
        bestCost = c;
    }
    if (Cost(up.data(), bytes) < bestCost) {
        best = Filter::Up;
        bestBytes = up.data();
    }
    out[0] = std::uint8_t(best);
    std::copy(bestBytes, bestBytes + bytes, out + 1);
}

// Every row, filtered and led by its filter type: what the IDAT deflates.
std::vector<std::uint8_t> FilteredRows(const TRGBPicter& picture) {
    const std::size_t bytes = picture.RowBytes();
    std::vector<std::uint8_t> rows((bytes + 1) * std::size_t(picture.Height));
    std::vector<std::uint8_t> current(bytes);
    std::vector<std::uint8_t> above(bytes, 0);
    std::vector<std::uint8_t> sub(bytes);
    std::vector<std::uint8_t> up(bytes);
    std::uint8_t* out = rows.data();
    for (std::int32_t y = 0; y < picture.Height; ++y, out += bytes + 1) {
        ToRgb(picture.Row(y), bytes, current.data());
        FilterRow(current.data(), above.data(), bytes, sub, up, out);
        current.swap(above);
    }
    return rows;
}

} // namespace

std::vector<std::uint8_t> EncodePng(const TRGBPicter& picture) {
    std::vector<std::uint8_t> header;
    PutBe32(header, std::uint32_t(picture.Width));
    PutBe32(header, std::uint32_t(picture.Height));
    // Bit depth, colour type, then compression, filter method and interlace,
    // all three 0: deflate, the adaptive filters, no interlace.
    header.insert(header.end(), {png::kBitDepth, png::kColourTypeRgb, 0, 0, 0});
    const std::vector<std::uint8_t> data =
        DeflateWhole(FilteredRows(picture), Z_DEFAULT_COMPRESSION);

    std::vector<std::uint8_t> file(png::kSignature.begin(), png::kSignature.end());
    file.reserve(file.size() + data.size() + 3 * 12 + header.size());
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", data);
    PutChunk(file, "IEND", {});
    return file;
}

void SavePicterToPng(const TRGBPicter& picture, const std::string& fileName, IMessages& messages) {
    WriteFileOrReport(fileName, EncodePng(picture), messages);
}

} // namespace pomarelle
