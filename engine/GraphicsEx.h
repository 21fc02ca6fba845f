#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/RGBPicter.h"

namespace pomarelle {

// The header that describes a top-down 24-bit buffer to a presenter.
struct BitmapInfoHeader {
    std::uint32_t Size = 40;
    std::int32_t Width = 0;
    std::int32_t Height = 0; // negative: rows are stored top down
    std::uint16_t Planes = 1;
    std::uint16_t BitCount = 24;
    std::uint32_t Compression = 0;
    std::uint32_t SizeImage = 0;
    std::int32_t XPelsPerMeter = 0;
    std::int32_t YPelsPerMeter = 0;
    std::uint32_t ClrUsed = 0;
    std::uint32_t ClrImportant = 0;
};

// A window's back buffer. The platform layer presents Picter 1:1 at the
// window's origin straight from its storage (rows of Width * 3 bytes), so the
// width must be a multiple of 4.
class TGraphicsEx {
public:
    TGraphicsEx(std::int32_t width, std::int32_t height);
    TGraphicsEx(const TGraphicsEx&) = delete;
    TGraphicsEx& operator=(const TGraphicsEx&) = delete;
    virtual ~TGraphicsEx() = default;

    BitmapInfoHeader BitmapInfo;
    TRGBPicter& Picter() { return *picter_; }
    const TRGBPicter& Picter() const { return *picter_; }

private:
    PicterPtr picter_;
};

// A picture in the form the printing side takes: rows top first, each padded
// with zero bytes to a multiple of 4.
struct DeviceBitmap {
    BitmapInfoHeader Info;
    std::int32_t RowBytes = 0;
    std::vector<std::uint8_t> Bits;
};

std::optional<DeviceBitmap> PicterToBitmap(const TRGBPicter& picture);

} // namespace pomarelle
