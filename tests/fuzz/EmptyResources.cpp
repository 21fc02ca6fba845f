// The fuzz targets read no built-in resources; they link this empty table.
#include "engine/DataResources.h"

namespace pomarelle {

std::span<const DataResource> DataResourceTable() {
    return {};
}

std::span<const std::uint8_t> DataResourceFileBlock() {
    return {};
}

} // namespace pomarelle
