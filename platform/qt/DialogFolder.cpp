/*
 * Vets the folder and file name a dialog is about to start with. Both functions put the folder
 * through the same test and differ only in what they fall back to.
 */
#include "platform/qt/DialogFolder.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

namespace pomarelle {

namespace {

namespace fs = std::filesystem;

bool UnderKernelFolder(const fs::path& folder) {
    static const std::array<fs::path, 3> kKernelFolders{"/proc", "/sys", "/dev"};
    // Compares whole path components, so /proc/self matches /proc but /process does not.
    return std::any_of(kKernelFolders.begin(), kKernelFolders.end(), [&](const fs::path& root) {
        return std::mismatch(root.begin(), root.end(), folder.begin(), folder.end()).first ==
               root.end();
    });
}

// A folder that exists and lies outside the kernel's file systems, also once
// its links are followed (/dev/fd leads into /proc).
bool ListedSafely(const fs::path& folder) {
    std::error_code error;
    // The path's text is tested first, so a kernel folder is turned down before the disk is asked;
    // normalising makes /home/../proc count as /proc.
    if (UnderKernelFolder(folder.lexically_normal()) || !fs::is_directory(folder, error)) {
        return false;
    }
    const fs::path real = fs::canonical(folder, error);
    return !error && !UnderKernelFolder(real);
}

} // namespace

std::string DialogStartFolder(const std::string& remembered, const std::string& home) {
    if (remembered.empty() || ListedSafely(remembered)) {
        return remembered;
    }
    return home;
}

std::string DialogStartName(const std::string& lastName) {
    const fs::path name(lastName);
    // A relative name is handed back without a folder check.
    if (!name.is_absolute() || ListedSafely(name.parent_path())) {
        return lastName;
    }
    return name.filename().string();
}

} // namespace pomarelle
