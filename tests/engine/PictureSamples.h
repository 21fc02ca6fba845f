#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

#include "engine/RGBPicter.h"
#include "support/FakeMessages.h"

namespace pomarelle {

// A picture of random pixels, the same for the same seed.
inline PicterPtr Noise(int w, int h, std::uint32_t seed) {
    auto p = NewPicter(w, h, 0);
    std::mt19937 rng(seed);
    for (std::size_t i = 0; i < std::size_t(w) * h * 3; ++i) {
        p->Pixels[i] = std::uint8_t(rng());
    }
    return p;
}

// Rows that each call for a different PNG row filter, in turn: faint noise
// about zero (none: its bytes, read as signed, are already small), a copy of
// the row above (up), one flat colour (sub).
inline PicterPtr RowsOfEveryKind(int w, int h) {
    auto p = NewPicter(w, h, 0);
    std::mt19937 rng(17);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = p->Row(y);
        for (int i = 0; i < w * 3; ++i) {
            if (y % 3 == 0) {
                row[i] = std::uint8_t(int(rng() % 17) - 8);
            } else if (y % 3 == 1) {
                row[i] = p->Row(y - 1)[i];
            } else {
                row[i] = std::uint8_t(0x20 + 0x50 * (i % 3) + y);
            }
        }
    }
    return p;
}

inline bool SamePixels(const TRGBPicter& a, const TRGBPicter& b) {
    return std::equal(a.Pixels.begin(), a.Pixels.begin() + a.RowBytes() * a.Height,
                      b.Pixels.begin());
}

// The test pattern stores each pixel's own 0-based position in its colour.
inline int PatternX(PackedColor c) {
    return int(c & 0xFF) + 256 * int((c >> 8) & 3);
}
inline int PatternY(PackedColor c) {
    return int((c >> 8 & 0xFF) >> 2) + 64 * int(c >> 16 & 0xFF);
}

inline TRGBPicter Load(const char* name, double scale, testing::FakeMessages& messages) {
    TRGBPicter picture;
    LoadPicterFromResource(picture, name, scale, messages);
    return picture;
}

} // namespace pomarelle
