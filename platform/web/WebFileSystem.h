#pragma once

#include <string>

#include "platform/Desktop.h"

namespace pomarelle {

// The page's file system (Emscripten's, in memory; the home folder kept in
// the browser's storage). The program's folder stands for the page's own
// address, where the help pages are served.
class WebFileSystem : public IFileSystem {
public:
    static constexpr const char* kProgramFolder = "/pomarelle/";
    std::string CurrentFolder() const override;
    void SetCurrentFolder(const std::string& folder) override;
    bool Exists(const std::string& path) const override;
    std::string ProgramFolder() const override { return kProgramFolder; }
};

} // namespace pomarelle
