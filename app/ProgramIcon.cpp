/*
 * Turns the built-in picture into a Qt icon: the resource is inflated, decoded as a BMP and copied
 * pixel by pixel, and a failed lookup or decode gives a null icon.
 */
#include "app/ProgramIcon.h"

#include <QImage>
#include <QPixmap>

#include "engine/DataResources.h"
#include "engine/RGBPicter.h"
#include "engine/Zlib.h"
#include "engine/formats/BmpFormat.h"

namespace pomarelle {

namespace {

// The most that inflating may yield; a 32 x 32 picture at three bytes a pixel needs only 3072
// bytes plus headers.
constexpr std::size_t kMaxIconBytes = 64 * 1024;

} // namespace

QIcon ProgramIcon() {
    const auto resource = FindDataResource(kProgramIconResource);
    if (!resource) {
        return {};
    }
    TRGBPicter picture;
    if (!DecodeBmp(InflateWhole(*resource, kMaxIconBytes, ZlibCheck::BuiltIn), picture)) {
        return {};
    }
    QImage image(picture.Width, picture.Height, QImage::Format_ARGB32);
    for (std::int32_t y = 0; y < picture.Height; ++y) {
        const std::uint8_t* from = picture.Row(y);
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (std::int32_t x = 0; x < picture.Width; ++x, from += 3) {
            // The decoded bytes lie in the order blue, green, red, hence the descending indexes.
            const bool key = from[2] == picture.KeyRed && from[1] == picture.KeyGreen &&
                             from[0] == picture.KeyBlue;
            to[x] = key ? 0u : qRgb(from[2], from[1], from[0]);
        }
    }
    return QIcon(QPixmap::fromImage(image));
}

} // namespace pomarelle
