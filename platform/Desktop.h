#pragma once

#include <string>

namespace pomarelle {

// The desktop's own handlers: addresses and the help document.
class IDesktop {
public:
    virtual ~IDesktop() = default;
    virtual void OpenAddress(const std::string& address) = 0;
    // Opens a local document (the help's contents page); false when there is none.
    virtual bool OpenDocument(const std::string& path) = 0;
};

// The file system facts the logic needs.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;
    virtual std::string CurrentFolder() const = 0;
    virtual void SetCurrentFolder(const std::string& folder) = 0;
    virtual bool Exists(const std::string& path) const = 0;
    virtual std::string ProgramFolder() const = 0;
};

} // namespace pomarelle
