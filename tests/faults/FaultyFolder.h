#pragma once

#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "support/TmpfsMount.h"

namespace pomarelle::testing {

// What stands in the way of a write.
enum class WriteFault { ReadOnly, Full, FolderInTheWay };

inline const char* Describe(WriteFault fault) {
    switch (fault) {
    case WriteFault::ReadOnly:
        return "ReadOnly";
    case WriteFault::Full:
        return "Full";
    case WriteFault::FolderInTheWay:
        return "FolderInTheWay";
    }
    return "?";
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A folder on a small file system of its own where a write to Target() meets
// the fault, with an earlier version of the target already there: a file of
// that name, or for a folder in the way a file inside that folder. Root
// ignores permissions, so a read-only folder is a tmpfs remounted read-only;
// a folder in the way needs no mount and works for anyone.
class FaultyFolder {
public:
    FaultyFolder(WriteFault fault, const std::string& name,
                 std::string old = "the picture a child made yesterday")
        : fault_(fault), old_(std::move(old)), disk_("1m"), target_(disk_.Path() / name) {}

    // Whether the fault can be made here; Prepare only then.
    bool Possible() const { return fault_ == WriteFault::FolderInTheWay || disk_.Mounted(); }

    void Prepare() {
        if (fault_ == WriteFault::FolderInTheWay) {
            std::filesystem::create_directories(target_);
            std::ofstream(target_ / "keep", std::ios::binary) << old_;
        } else {
            std::ofstream(target_, std::ios::binary) << old_;
        }
        if (fault_ == WriteFault::ReadOnly) {
            readOnly_ = ::mount(nullptr, disk_.Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY,
                                nullptr) == 0;
        } else if (fault_ == WriteFault::Full) {
            disk_.FillUp();
        }
        before_ = Entries();
    }

    const std::filesystem::path& Target() const { return target_; }
    bool MadeReadOnly() const { return readOnly_; }

    // The earlier version is still there, byte for byte.
    bool OldIsWhole() const {
        if (fault_ == WriteFault::FolderInTheWay) {
            return std::filesystem::is_directory(target_) && ReadBytes(target_ / "keep") == old_;
        }
        return ReadBytes(target_) == old_;
    }
    // Nothing was added to the folder, temporary files included.
    bool NothingLeftBehind() const { return Entries() == before_; }

    // The message that the program shows for the fault.
    const char* ExpectedMessage() const {
        return fault_ == WriteFault::Full ? "Can't write to file" : "Can't create the file";
    }

private:
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(disk_.Path())) {
            names.insert(e.path().lexically_relative(disk_.Path()).string());
        }
        return names;
    }

    WriteFault fault_;
    std::string old_;
    TmpfsMount disk_;
    std::filesystem::path target_;
    std::set<std::string> before_;
    bool readOnly_ = false;
};

} // namespace pomarelle::testing
