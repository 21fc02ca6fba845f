#include "side/Help.h"

#include "platform/Texts.h"
#include "side/DataFiles.h"

namespace pomarelle {

std::optional<std::string> FindHelpPage(const IFileSystem& files, std::string_view page) {
    // A language's pages stand in a folder named after it; English, and any
    // page a language lacks, at the top of the document.
    const std::string document = std::string(THelp::kDocument) + "/";
    const std::string language = Texts().Language();
    if (language != "en") {
        if (auto found = FindDataFile(files, document + language + "/" + std::string(page))) {
            return found;
        }
    }
    return FindDataFile(files, document + std::string(page));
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
