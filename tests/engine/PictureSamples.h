#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

#include "engine/RGBPicter.h"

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

inline bool SamePixels(const TRGBPicter& a, const TRGBPicter& b) {
    return std::equal(a.Pixels.begin(), a.Pixels.begin() + a.RowBytes() * a.Height,
                      b.Pixels.begin());
}

} // namespace pomarelle
