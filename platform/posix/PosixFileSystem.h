#pragma once

#include "platform/Desktop.h"

namespace pomarelle {

// The process's file system facts on Linux. Folders are absolute; the
// current folder has no trailing '/', the program's folder ends with one.
class PosixFileSystem : public IFileSystem {
public:
    std::string CurrentFolder() const override;
    void SetCurrentFolder(const std::string& folder) override;
    bool Exists(const std::string& path) const override;
    std::string ProgramFolder() const override;
};

} // namespace pomarelle
