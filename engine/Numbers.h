#pragma once

#include <cstdint>

namespace pomarelle {

// Every conversion of a real number to an integer truncates toward zero, and
// where an integer meets the display scale or a size ratio the product or
// quotient is formed in extended precision first. These two helpers are the
// only place that does it, so every caller samples and places alike.

inline std::int32_t TruncDiv(std::int32_t value, double divisor) {
    return static_cast<std::int32_t>(static_cast<long double>(value) /
                                     static_cast<long double>(divisor));
}

inline std::int32_t TruncMul(std::int32_t value, double factor) {
    return static_cast<std::int32_t>(static_cast<long double>(value) *
                                     static_cast<long double>(factor));
}

// A quotient of two integers formed in extended precision and then rounded
// to double, as the resampler's ratios are.
inline double RatioToDouble(std::int32_t numerator, std::int32_t denominator) {
    return static_cast<double>(static_cast<long double>(numerator) /
                               static_cast<long double>(denominator));
}

// The 1-based source row or column that destination position i (from 1)
// samples at the given ratio of old to new size. Enlarging, the first few
// positions truncate to 0, before the picture; they take its first row or
// column instead, so an enlarged picture has no black seam along its top
// and left edges and its key colour stays transparent there.
inline std::int32_t SamplePosition(std::int32_t i, double ratio) {
    const std::int32_t at = TruncMul(i, ratio);
    return at < 1 ? 1 : at;
}

} // namespace pomarelle
