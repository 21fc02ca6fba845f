#include "app/StartUpPictures.h"

#include <span>
#include <string>
#include <vector>

#include "app/ProgramIcon.h"
#include "engine/DataResources.h"
#include "engine/InflatePrefetch.h"
#include "play/Stage.h"

namespace pomarelle {

void PrefetchStartUpPictures() {
    std::vector<std::span<const std::uint8_t>> blocks;
    // In the order they are asked for: the icon, then what the stage reads
    // as it is made (its backdrop and first fruit are drawn again when the
    // background is composed).
    std::vector<std::string> names = {kProgramIconResource};
    const std::vector<std::string> stage = TStage::StartUpResources();
    names.insert(names.end(), stage.begin(), stage.end());
    for (const std::string& name : names) {
        if (const auto bytes = FindDataResource(name)) {
            blocks.push_back(*bytes);
        }
    }
    InflatePrefetch::Start(std::move(blocks));
}

void ReleaseStartUpPictures() {
    InflatePrefetch::Release();
    // Start-up read pages that no single picture wholly covers.
    ReleaseDataResourcePages(DataResourceFileBlock());
}

} // namespace pomarelle
