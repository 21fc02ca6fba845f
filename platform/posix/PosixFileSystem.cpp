/*
 * Answers through the error_code overloads of std::filesystem, so a failed call shows as an empty
 * string, false or an unchanged folder rather than a filesystem_error.
 */
#include "platform/posix/PosixFileSystem.h"

#include <filesystem>
#include <system_error>

namespace pomarelle {

namespace fs = std::filesystem;

std::string PosixFileSystem::CurrentFolder() const {
    std::error_code error;
    const fs::path folder = fs::current_path(error);
    return error ? std::string() : folder.string();
}

void PosixFileSystem::SetCurrentFolder(const std::string& folder) {
    std::error_code error;
    fs::current_path(folder, error); // a folder that has gone leaves the current one
}

bool PosixFileSystem::Exists(const std::string& path) const {
    std::error_code error;
    return !path.empty() && fs::exists(path, error);
}

std::string PosixFileSystem::ProgramFolder() const {
    std::error_code error;
    // The link names the running executable, so the answer does not depend on the current folder.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::string();
    }
    std::string folder = program.parent_path().string();
    // A program in the root folder already has "/" here, which must not be doubled.
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

} // namespace pomarelle
