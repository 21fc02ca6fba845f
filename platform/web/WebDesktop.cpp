/*
 * Passes addresses and the program's own documents to the page to open.
 */
#include "platform/web/WebDesktop.h"

#include "platform/web/PageBridge.h"
#include "platform/web/WebFileSystem.h"

namespace pomarelle {

void WebDesktop::OpenAddress(const std::string& address) {
    page::OpenAddress(address);
}

bool WebDesktop::OpenDocument(const std::string& path) {
    const std::string folder = WebFileSystem::kProgramFolder;
    if (path.rfind(folder, 0) != 0) {
        return false;
    }
    // "/pomarelle/help/a.html" is opened as "help/a.html"; paths outside the program's folder were
    // refused above.
    page::OpenAddress(path.substr(folder.size()));
    return true;
}

} // namespace pomarelle
