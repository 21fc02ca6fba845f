#include "side/Help.h"

namespace pomarelle {

void THelp::ShowHelp() {
    if (!lookupMade_) {
        // Marked first: a lookup that fails is not tried again this run.
        lookupMade_ = true;
        // The program folder may come with a closing slash; the page follows one slash.
        std::string programFolder = files_.ProgramFolder();
        while (!programFolder.empty() && programFolder.back() == '/') {
            programFolder.pop_back();
        }
        const std::string page = std::string(kDocument) + "/" + kContents;
        for (const std::string& candidate :
             {programFolder + "/" + page, programFolder + "/../share/pomarelle/" + page}) {
            if (files_.Exists(candidate)) {
                contents_ = candidate;
                break;
            }
        }
    }
    if (contents_) {
        desktop_.OpenDocument(*contents_);
    }
}

} // namespace pomarelle
