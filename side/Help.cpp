#include "side/Help.h"

namespace pomarelle {

std::optional<std::string> FindHelpPage(const IFileSystem& files, std::string_view page) {
    // The program folder may come with a closing slash; the page follows one slash.
    std::string programFolder = files.ProgramFolder();
    while (!programFolder.empty() && programFolder.back() == '/') {
        programFolder.pop_back();
    }
    const std::string path = std::string(THelp::kDocument) + "/" + std::string(page);
    for (const std::string& candidate :
         {programFolder + "/" + path, programFolder + "/../share/pomarelle/" + path}) {
        if (files.Exists(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

void THelp::ShowHelp() {
    if (!lookupMade_) {
        // Marked first: a lookup that fails is not tried again this run.
        lookupMade_ = true;
        contents_ = FindHelpPage(files_, kContents);
    }
    if (contents_) {
        desktop_.OpenDocument(*contents_);
    }
}

} // namespace pomarelle
