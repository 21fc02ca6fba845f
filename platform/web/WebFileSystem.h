#pragma once

#include <string>

#include "platform/posix/PosixFileSystem.h"

namespace pomarelle {

// The page's file system (Emscripten's, in memory; the home folder kept in
// the browser's storage), which answers as the process's does. The
// program's folder stands for the page's own address, where the help pages
// are served.
class WebFileSystem : public PosixFileSystem {
public:
    static constexpr const char* kProgramFolder = "/pomarelle/";
    bool Exists(const std::string& path) const override;
    std::string ProgramFolder() const override { return kProgramFolder; }
};

} // namespace pomarelle
