#include "side/Help.h"

namespace pomarelle {

void THelp::ShowHelp() {
    if (!lookupMade_) {
        // Marked first: a lookup that fails is not tried again this run.
        lookupMade_ = true;
        const std::string programFolder = files_.ProgramFolder();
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
