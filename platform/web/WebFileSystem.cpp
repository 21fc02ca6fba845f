#include "platform/web/WebFileSystem.h"

#include <filesystem>
#include <system_error>

#include "side/Help.h"

namespace pomarelle {

namespace fs = std::filesystem;

std::string WebFileSystem::CurrentFolder() const {
    std::error_code error;
    const fs::path folder = fs::current_path(error);
    return error ? std::string() : folder.string();
}

void WebFileSystem::SetCurrentFolder(const std::string& folder) {
    std::error_code error;
    fs::current_path(folder, error);
}

bool WebFileSystem::Exists(const std::string& path) const {
    // The help document is served beside the page, not held in memory.
    const std::string help = std::string(kProgramFolder) + THelp::kDocument + "/";
    if (path.rfind(help, 0) == 0) {
        return true;
    }
    std::error_code error;
    return !path.empty() && fs::exists(path, error);
}

} // namespace pomarelle
