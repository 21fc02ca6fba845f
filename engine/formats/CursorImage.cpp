/*
 * Reads the raw pointer picture and converts it to a PAM file. A decoded picture only views the
 * caller's bytes, which must outlive it, while encoding fills a buffer of its own.
 */
#include "engine/formats/CursorImage.h"

#include <string>

namespace pomarelle {

std::optional<CursorImage> DecodeCursorImage(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4) {
        return std::nullopt;
    }
    CursorImage cursor;
    cursor.Width = bytes[0] | bytes[1] << 8;
    cursor.Height = bytes[2] | bytes[3] << 8;
    const std::size_t pixelBytes = std::size_t(cursor.Width) * std::size_t(cursor.Height) * 4;
    // Zero sizes need their own test, because four zero bytes would otherwise match in length.
    if (cursor.Width == 0 || cursor.Height == 0 || bytes.size() - 4 != pixelBytes) {
        return std::nullopt;
    }
    cursor.Pixels = bytes.subspan(4);
    return cursor;
}

std::vector<std::uint8_t> EncodeCursorPam(const CursorImage& cursor) {
    const std::string header = "P7\nWIDTH " + std::to_string(cursor.Width) + "\nHEIGHT " +
                               std::to_string(cursor.Height) +
                               "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
    std::vector<std::uint8_t> file(header.begin(), header.end());
    file.reserve(file.size() + cursor.Pixels.size());
    for (std::size_t i = 0; i + 3 < cursor.Pixels.size(); i += 4) {
        const std::uint8_t* p = &cursor.Pixels[i];
        const unsigned alpha = p[3];
        // Undo the premultiplication, rounding to the nearest step.
        const auto plain = [alpha](unsigned c) {
            // Half of alpha is added before dividing: 50 at alpha 128 gives (12750 + 64) / 128 =
            // 100. Alpha 0 must not reach the division.
            return std::uint8_t(alpha == 0 ? 0 : (c * 255 + alpha / 2) / alpha);
        };
        file.insert(file.end(), {plain(p[2]), plain(p[1]), plain(p[0]), std::uint8_t(alpha)});
    }
    return file;
}

} // namespace pomarelle
