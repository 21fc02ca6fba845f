// fuzz-sources: cli/JsonSettingsFile.cpp engine/AtomicFile.cpp platform/posix/XdgFolders.cpp
//
// Feeds arbitrary bytes to the companion's reader of the toy's settings file,
// as the file it finds when a parent runs the settings command: every value
// is read as the toy reads it, and every other input also writes one value,
// which must leave a file that reads back with that value whatever the
// damaged file held before.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "cli/JsonSettingsFile.h"
#include "side/Settings.h"

namespace {

using namespace pomarelle;

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

std::string& FileName() {
    static std::string name;
    return name;
}

void ReadAsTheToyDoes(cli::JsonSettingsFile& store) {
    auto key = store.OpenForReading(kSettingsKey);
    if (!key) {
        return;
    }
    for (const char* name : {"stnPlaySounds", "stnShowHints", kFullScreenValue, kLockValue}) {
        (void)key->ReadInteger(name);
        (void)key->ReadString(name); // the other type reads as a failure, never a fault
    }
    (void)key->ReadString("stnDirectory");
    (void)key->ReadInteger("stnDirectory");
    Check(!key->WriteInteger(kLockValue, 1)); // opened for reading only
    Check(key->Close());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A memory file system where there is one: every write is synced to disk.
    static char folder[] = "/dev/shm/pomarelle-fuzz-companion-XXXXXX";
    static char fallback[] = "/tmp/pomarelle-fuzz-companion-XXXXXX";
    const char* made = ::mkdtemp(folder);
    if (made == nullptr) {
        made = ::mkdtemp(fallback);
    }
    Check(made != nullptr);
    ::setenv("XDG_CONFIG_HOME", made, 1);
    FileName() = cli::JsonSettingsFile::DefaultFileName();
    std::filesystem::create_directories(std::filesystem::path(FileName()).parent_path());
    std::atexit([] { std::filesystem::remove_all(std::getenv("XDG_CONFIG_HOME")); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(FileName(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    cli::JsonSettingsFile store(FileName());
    ReadAsTheToyDoes(store);

    if (size % 2 == 1) {
        auto key = store.OpenForWriting(kSettingsKey);
        Check(key != nullptr);
        const auto value = std::int32_t(size * 7919u);
        Check(key->WriteInteger(kLockValue, value));
        auto again = cli::JsonSettingsFile(FileName()).OpenForReading(kSettingsKey);
        Check(again != nullptr);
        Check(again->ReadInteger(kLockValue) == value);
    }
    return 0;
}
