#pragma once

#include <cstdint>

#include "scene/Layer.h"

namespace pomarelle {

// A layer copied as a record: its twelve fields, then the two links, 56
// bytes. The links are the serials of the neighbours (0 for none), so
// comparing records sees a change of stacking order even between two stickers
// that are otherwise identical.
struct TLayerRecord : TLayerFields {
    std::uint32_t Next = 0;
    std::uint32_t Prev = 0;

    bool operator==(const TLayerRecord&) const = default;
};

inline constexpr std::size_t kLayerRecordBytes = 56;
static_assert(sizeof(TLayerRecord) == kLayerRecordBytes);

inline TLayerRecord RecordOf(const TLayer& layer) {
    return TLayerRecord{static_cast<const TLayerFields&>(layer),
                        layer.Next() != nullptr ? layer.Next()->Serial() : 0,
                        layer.Prev() != nullptr ? layer.Prev()->Serial() : 0};
}

} // namespace pomarelle
