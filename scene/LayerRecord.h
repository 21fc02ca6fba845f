#pragma once

#include <cstdint>

#include "scene/Layer.h"

namespace pomarelle {

// A layer copied as a record: its fourteen fields in their fixed order, 56
// bytes. The two links are the serials of the neighbours (0 for none), so
// comparing records sees a change of stacking order even between two stickers
// that are otherwise identical.
struct TLayerRecord {
    std::int32_t Image = 0;
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t Mode = 0;
    std::uint32_t Flags = 0;
    std::int32_t State = 0;
    std::int32_t ImageDown = 0;
    std::int32_t ImageUp = 0;
    std::int32_t ImageHot = 0;
    std::int32_t Id = 0;
    std::uint32_t Next = 0;
    std::uint32_t Prev = 0;

    bool operator==(const TLayerRecord&) const = default;
};

inline constexpr std::size_t kLayerRecordBytes = 56;
static_assert(sizeof(TLayerRecord) == kLayerRecordBytes);

inline TLayerRecord RecordOf(const TLayer& layer) {
    return TLayerRecord{layer.Image,
                        layer.Left,
                        layer.Top,
                        layer.Width,
                        layer.Height,
                        layer.Mode,
                        layer.Flags,
                        layer.State,
                        layer.ImageDown,
                        layer.ImageUp,
                        layer.ImageHot,
                        layer.Id,
                        layer.Next() != nullptr ? layer.Next()->Serial() : 0,
                        layer.Prev() != nullptr ? layer.Prev()->Serial() : 0};
}

} // namespace pomarelle
