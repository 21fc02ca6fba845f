#include "side/DataFiles.h"

namespace pomarelle {

std::optional<std::string> FindDataFile(const IFileSystem& files, std::string_view relative) {
    // The program folder may come with a closing slash; the file follows one slash.
    std::string programFolder = files.ProgramFolder();
    while (!programFolder.empty() && programFolder.back() == '/') {
        programFolder.pop_back();
    }
    const std::string path(relative);
    for (const std::string& candidate :
         {programFolder + "/" + path, programFolder + "/../share/pomarelle/" + path}) {
        if (files.Exists(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace pomarelle
