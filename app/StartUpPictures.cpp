#include "app/StartUpPictures.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/DataResources.h"
#include "engine/InflatePrefetch.h"

namespace pomarelle {

namespace {

// In the order they are asked for: the program's icon, the backdrop and the first
// fruit are decoded first (and drawn again when the background is composed),
// then the stage's decorations, the layouts, the buttons and the palette.
constexpr std::array<std::string_view, 13> kStagePictures = {
    "iconmain", "abc11", "abc12", "abc3",  "abc13", "abc14", "abc15",
    "abc16",    "zzs",   "abc18", "abc19", "zzx",   "zzq"};
// Families of small pictures the layouts name: all of them are shown.
constexpr std::array<std::string_view, 2> kPictureFamilies = {"SMLBUTTON", "MOVING"};

bool InFamily(std::string_view name) {
    for (const std::string_view family : kPictureFamilies) {
        if (name.size() > family.size() && name.substr(0, family.size()) == family) {
            return true;
        }
    }
    return false;
}

} // namespace

void PrefetchStartUpPictures() {
    std::vector<std::span<const std::uint8_t>> blocks;
    for (const std::string_view name : kStagePictures) {
        if (const auto bytes = FindDataResource(name)) {
            blocks.push_back(*bytes);
        }
    }
    for (const DataResource& resource : DataResourceTable()) {
        if (InFamily(resource.Name)) {
            blocks.push_back(resource.Bytes);
        }
    }
    InflatePrefetch::Start(std::move(blocks));
}

void ReleaseStartUpPictures() {
    InflatePrefetch::Release();
}

} // namespace pomarelle
