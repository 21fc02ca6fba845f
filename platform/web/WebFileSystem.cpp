#include "platform/web/WebFileSystem.h"

#include "side/Help.h"

namespace pomarelle {

bool WebFileSystem::Exists(const std::string& path) const {
    // The help document is served beside the page, not held in memory.
    const std::string help = std::string(kProgramFolder) + THelp::kDocument + "/";
    return path.rfind(help, 0) == 0 || PosixFileSystem::Exists(path);
}

} // namespace pomarelle
