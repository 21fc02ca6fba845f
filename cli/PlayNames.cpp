/*
 * Turns numeric ids into names by subtracting the first id and indexing a fixed table, with an
 * empty view for ids outside it. The views point at string literals, so they stay valid for the
 * whole run.
 */
#include "cli/PlayNames.h"

#include <array>

#include "play/CommandTable.h"

namespace pomarelle::cli {

namespace {

constexpr std::array<std::string_view, 10> kFruits = {
    "Lemon",     "Cherry", "Apple",  "Pumpkin",    "Peach",
    "Pineapple", "Tomato", "Orange", "Watermelon", "Pear",
};

constexpr std::array<std::string_view, kLastPartId - kFirstPartId + 1> kParts = {
    "Bow tie", "Ear",           "Eye",   "Eyebrow", "Hat",   "Mustache",
    "Pocket",  "Walking stick", "Watch", "Nose",    "Mouth",
};

} // namespace

std::string_view FruitName(std::int32_t fruitId) {
    if (fruitId < 1 || fruitId > std::int32_t(kFruits.size())) {
        return {};
    }
    return kFruits[std::size_t(fruitId - 1)];
}

std::string_view PartName(std::int32_t templateId) {
    // Id 43 gives 43 - 41 = 2, which is "Eye", so the table must stay in id order.
    const std::int32_t i = templateId - kFirstPartId;
    if (i < 0 || i >= std::int32_t(kParts.size())) {
        return {};
    }
    return kParts[std::size_t(i)];
}

} // namespace pomarelle::cli
