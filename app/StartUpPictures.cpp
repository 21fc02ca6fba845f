#include "app/StartUpPictures.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/ProgramIcon.h"
#include "engine/DataResources.h"
#include "engine/InflatePrefetch.h"
#include "play/Stage.h"

namespace pomarelle {

namespace {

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
    // In the order they are asked for: the icon, then what the stage reads
    // as it is made (its backdrop and first fruit are drawn again when the
    // background is composed), then the buttons' and the palette's pictures.
    std::vector<std::string> names = {kProgramIconResource};
    const std::vector<std::string> stage = TStage::StartUpResources();
    names.insert(names.end(), stage.begin(), stage.end());
    for (const std::string& name : names) {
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
