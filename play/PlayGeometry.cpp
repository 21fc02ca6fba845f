#include "play/PlayGeometry.h"

#include <algorithm>

namespace pomarelle {

double ComputeScale(std::int32_t screenWidth, std::int32_t screenHeight) {
    double scale = 1.0;
    if (static_cast<long double>(screenHeight) < 713.0L / scale) {
        scale = static_cast<double>(713.0L / static_cast<long double>(screenHeight - 40));
    }
    if (static_cast<long double>(screenWidth) < 848.0L / scale) {
        scale = static_cast<double>(848.0L / static_cast<long double>(screenWidth - 40));
    }
    return scale;
}

std::string FruitPictureName(std::int32_t id) {
    if (id < 1 || id > kLastFruitId) {
        return {};
    }
    return "abc" + std::to_string(id);
}

std::array<DesignRect, 29> PanelFrames() {
    std::array<DesignRect, 29> frames = {{
        {592, 0, 256, 25},
        {592, 25, 110, 60},
        {592, 85, 110, 50},
        {592, 135, 110, 52},
        {592, 187, 110, 45},
        {592, 232, 110, 35},
    }};
    // A run of six equal cells.
    for (int i = 0; i < 6; ++i) {
        frames[std::size_t(6 + i)] = {592, 267 + 40 * i, 110, 40};
    }
    const DesignRect rest[] = {
        {592, 507, 110, 35}, {592, 542, 110, 40}, {592, 582, 110, 35}, {592, 617, 110, 56},
        {702, 25, 146, 190}, {702, 215, 146, 90}, {702, 305, 146, 52}, {702, 357, 146, 35},
        {702, 392, 146, 40}, {702, 432, 73, 90},  {775, 432, 73, 90},  {702, 522, 73, 45},
        {775, 522, 73, 45},  {702, 567, 146, 32}, {702, 599, 146, 30}, {702, 629, 146, 44},
        {0, 673, 848, 40},
    };
    for (std::size_t i = 0; i < std::size(rest); ++i) {
        frames[12 + i] = rest[i];
    }
    return frames;
}

} // namespace pomarelle

namespace pomarelle {

double ComputeFillScale(std::int32_t screenWidth, std::int32_t screenHeight) {
    // The client width is trunc(592 / s) + trunc(257 / s) - 1, at most
    // 849 / s - 1: measured against 849 and one pixel more it never
    // passes the screen's edge. The height, trunc(673 / s) + trunc(40 / s),
    // is at most 713 / s.
    const long double byWidth = 849.0L / static_cast<long double>(screenWidth + 1);
    const long double byHeight = 713.0L / static_cast<long double>(screenHeight);
    return static_cast<double>(std::max(byWidth, byHeight));
}

} // namespace pomarelle
