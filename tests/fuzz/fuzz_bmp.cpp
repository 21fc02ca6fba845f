// fuzz-sources: engine
//
// Feeds arbitrary bytes to the BMP decoder as if a picture resource had
// inflated to them, then puts every picture it accepts through the loader's
// own road: the shrink by a display scale, the pixel reads, and the BMP
// writer, whose file must decode back to the same pixels. The first byte
// picks the scale; the same bytes are also tried as the zlib stream itself,
// and read row by row as a streamed picture reads them (passing over the
// first rows as the first byte's high half says), which must give the rows
// the decoder gave. Streams of stored blocks take the row reader's own road.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "engine/Numbers.h"
#include "engine/RGBPicter.h"
#include "engine/Zlib.h"
#include "engine/formats/BmpFormat.h"
#include "engine/formats/BmpRowStream.h"

namespace {

using namespace pomarelle;

// More than any picture of the toy inflates to; keeps each run small.
constexpr std::size_t kMaxInflated = 4u * 1024 * 1024;

// The scales that the screen geometry can give, and a few beyond them.
constexpr double kScales[] = {1.0, 713.0 / 560.0, 1.25, 2.0, 0.75, 3.5};

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

void CheckShape(const TRGBPicter& picture) {
    Check(picture.Width >= 0 && picture.Height >= 0);
    if (picture.Width == 0 || picture.Height == 0) {
        return;
    }
    Check(picture.Pixels.size() ==
          std::size_t(picture.Width) * std::size_t(picture.Height) * 3 + kPicterSpareBytes);
}

void Exercise(std::span<const std::uint8_t> bmp, double scale) {
    TRGBPicter picture;
    if (!DecodeBmp(bmp, picture)) {
        Check(picture.Width == 0 && picture.Height == 0 && picture.Pixels.empty());
        return;
    }
    CheckShape(picture);
    const PackedColor topLeft = PicterPixel(picture, 1, 1);
    Check(topLeft == (PackedColor(picture.KeyBlue) | PackedColor(picture.KeyGreen) << 8 |
                      PackedColor(picture.KeyRed) << 16));
    Check(PicterPixel(picture, picture.Width + 1, 1) == 0);

    // Written out and read back, the picture is the same.
    TRGBPicter again;
    Check(DecodeBmp(EncodeBmp(picture), again));
    Check(again.Width == picture.Width && again.Height == picture.Height);
    const std::size_t bytes = std::size_t(picture.Width) * std::size_t(picture.Height) * 3;
    Check(std::memcmp(again.Pixels.data(), picture.Pixels.data(), bytes) == 0);

    // The loader's last step; the key stays that of the unscaled picture.
    ResizePicter(picture, TruncDiv(picture.Width, scale), TruncDiv(picture.Height, scale));
    CheckShape(picture);
    Check(topLeft == (PackedColor(picture.KeyBlue) | PackedColor(picture.KeyGreen) << 8 |
                      PackedColor(picture.KeyRed) << 16));
    if (picture.Width > 0) {
        (void)PicterPixel(picture, picture.Width, picture.Height);
    }
}

// Passes over the first rows (as many as skip says, up to all but one) and
// reads the others; where the whole-stream decoder accepted the same
// picture, each row read must be the decoder's.
void ExerciseRows(std::span<const std::uint8_t> compressed, const TRGBPicter& decoded,
                  std::int32_t skip) {
    BmpRowStream rows(compressed);
    if (!rows.Valid()) {
        return;
    }
    Check(rows.Width() > 0 && rows.Height() > 0 && rows.RowBytes() % 4 == 0);
    const bool compare = decoded.Width == rows.Width() && decoded.Height == rows.Height();
    std::vector<std::uint8_t> row(rows.RowBytes());
    const std::size_t maxRows = std::max<std::size_t>(1, kMaxInflated / rows.RowBytes());
    skip = std::min(skip, std::int32_t(std::min<std::size_t>(maxRows, rows.Height())) - 1);
    rows.SkipRows(skip);
    const std::int32_t last =
        rows.Height() - std::int32_t(std::min<std::size_t>(maxRows, std::size_t(rows.Height())));
    for (std::int32_t y = rows.Height() - 1 - skip; y >= last; --y) {
        rows.ReadRow(row.data());
        Check(!compare || std::memcmp(row.data(), decoded.Row(y), decoded.RowBytes()) == 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const double scale = kScales[data[0] % std::size(kScales)];
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    Exercise(rest, scale);
    TRGBPicter decoded;
    try {
        const std::vector<std::uint8_t> inflated = InflateWhole(rest, kMaxInflated);
        Exercise(inflated, scale);
        DecodeBmp(inflated, decoded);
    } catch (const ZlibError&) {
        // A damaged stream travels to the caller as this error: not a fault.
    } catch (const InflateLimitError&) {
    }
    try {
        ExerciseRows(rest, decoded, data[0] / 16);
    } catch (const ZlibError&) {
    }
    return 0;
}
