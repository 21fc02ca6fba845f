#pragma once

#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace pomarelle::testing {

// A small tmpfs mounted for one test, to show what happens on a full file
// system. Mounting needs root; Mounted() says whether it worked.
class TmpfsMount {
public:
    explicit TmpfsMount(const std::string& sizeOption) {
        dir_ = std::filesystem::temp_directory_path() /
               ("pomarelle-tmpfs-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(dir_);
        if (::geteuid() == 0) {
            mounted_ =
                ::mount("tmpfs", dir_.c_str(), "tmpfs", 0, ("size=" + sizeOption).c_str()) == 0;
        }
    }
    ~TmpfsMount() {
        if (mounted_) {
            ::umount(dir_.c_str());
        }
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool Mounted() const { return mounted_; }
    const std::filesystem::path& Path() const { return dir_; }

    // Fills the file system until no byte more fits.
    void FillUp() const {
        FILE* f = std::fopen((dir_ / "filler").c_str(), "wb");
        if (f == nullptr) {
            return;
        }
        static const char block[4096] = {};
        while (std::fwrite(block, 1, sizeof block, f) == sizeof block) {
        }
        std::fclose(f);
        f = std::fopen((dir_ / "filler2").c_str(), "wb");
        if (f != nullptr) {
            while (std::fwrite(block, 1, 1, f) == 1 && std::fflush(f) == 0) {
            }
            std::fclose(f);
        }
    }

private:
    static inline int counter_ = 0;
    std::filesystem::path dir_;
    bool mounted_ = false;
};

} // namespace pomarelle::testing
