#pragma once

#include <cstdint>
#include <limits>

#include "engine/Drawing.h"
#include "scene/SceneDocument.h"

namespace pomarelle::testing {

// Positions at and next to the ends of the 32-bit range, at zero and at a
// few places inside the design stage.
inline constexpr std::int32_t kExtremeCorners[] = {
    std::numeric_limits<std::int32_t>::min(), -2147483000, -1, 0, 591, 673, 2147483000,
    std::numeric_limits<std::int32_t>::max(),
};

// The Tomato (fruit 7) holds 100 frame stickers, every pair of the corners
// above as Left and Top and then the first pairs again, over the first
// pictures of the palette in turn so that their sizes differ.
inline TSceneDocument HundredExtremeFrames() {
    TSceneDocument document;
    constexpr std::int32_t kCorners = std::int32_t(std::size(kExtremeCorners));
    for (std::int32_t i = 0; i < 100; ++i) {
        const std::int32_t pair = i % (kCorners * kCorners);
        TLayerRecord r;
        r.Image = i % 11;
        r.Left = kExtremeCorners[pair / kCorners];
        r.Top = kExtremeCorners[pair % kCorners];
        r.Width = 100;
        r.Height = 100;
        r.Mode = dmFrame;
        r.Flags = lfMovable;
        document.Fruits[6].push_back(r);
    }
    return document;
}

} // namespace pomarelle::testing
