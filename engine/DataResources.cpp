#include "engine/DataResources.h"

#include <algorithm>
#include <cctype>

namespace pomarelle {

namespace {

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

} // namespace

std::optional<std::span<const std::uint8_t>> FindDataResource(std::string_view name) {
    for (const DataResource& r : DataResourceTable()) {
        if (SameNameIgnoringCase(r.Name, name)) {
            return r.Bytes;
        }
    }
    return std::nullopt;
}

} // namespace pomarelle
