// fuzz-sources: engine
//
// Feeds arbitrary bytes to the BMP decoder as if a picture resource had
// inflated to them, then puts every picture it accepts through the loader's
// own road: the shrink by a display scale, the pixel reads, and the BMP
// writer, whose file must decode back to the same pixels. The first byte
// picks the scale; the same bytes are also tried as the zlib stream itself.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "engine/Numbers.h"
#include "engine/RGBPicter.h"
#include "engine/Zlib.h"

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
        FlipPicterRows(picture);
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
    try {
        Exercise(InflateWhole(rest, kMaxInflated), scale);
    } catch (const ZlibError&) {
        // A damaged stream travels to the caller as this error: not a fault.
    } catch (const InflateLimitError&) {
    }
    return 0;
}
