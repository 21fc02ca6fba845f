// fuzz-sources: platform/qt/JsonSettingsStore.cpp platform/posix/XdgFolders.cpp
// fuzz-packages: Qt6Core
//
// Feeds arbitrary bytes to the settings store as the file it finds at start:
// the bytes are written to settings.json under a private XDG_CONFIG_HOME and
// read the way the program reads its settings, value by value. Every other
// input also writes one value, which must leave a file that reads back with
// that value whatever the damaged file held before.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <QDir>
#include <QString>

#include "platform/qt/JsonSettingsStore.h"
#include "side/Settings.h"

namespace {

using namespace pomarelle;

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

QString& FileName() {
    static QString name;
    return name;
}

void ReadAsTheProgramDoes(JsonSettingsStore& store) {
    auto key = store.OpenForReading(kSettingsKey);
    if (!key) {
        return;
    }
    (void)key->ReadInteger("stnPlaySounds");
    (void)key->ReadInteger("stnShowHints");
    (void)key->ReadString("stnDirectory");
    // The other type of each value reads as a failure, never as a fault.
    (void)key->ReadString("stnPlaySounds");
    (void)key->ReadInteger("stnDirectory");
    Check(!key->WriteInteger("stnShowHints", 1)); // opened for reading only
    Check(key->Close());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A memory file system where there is one: every write is synced to disk.
    static char folder[] = "/dev/shm/pomarelle-fuzz-settings-XXXXXX";
    static char fallback[] = "/tmp/pomarelle-fuzz-settings-XXXXXX";
    const char* made = ::mkdtemp(folder);
    if (made == nullptr) {
        made = ::mkdtemp(fallback);
    }
    Check(made != nullptr);
    ::setenv("XDG_CONFIG_HOME", made, 1);
    FileName() = JsonSettingsStore::DefaultFileName();
    Check(QDir().mkpath(QString(made) + "/pomarelle"));
    std::atexit([] { QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = FileName().toStdString();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    JsonSettingsStore store(FileName());
    ReadAsTheProgramDoes(store);

    if (size % 2 == 1) {
        auto key = store.OpenForWriting(kSettingsKey);
        Check(key != nullptr);
        const auto value = std::int32_t(size * 7919u);
        Check(key->WriteInteger("stnShowHints", value));
        Check(key->WriteString("stnDirectory", std::string(reinterpret_cast<const char*>(data),
                                                           size < 16 ? size : 16)));
        auto again = JsonSettingsStore(FileName()).OpenForReading(kSettingsKey);
        Check(again != nullptr);
        Check(again->ReadInteger("stnShowHints") == value);
        Check(again->ReadString("stnDirectory").has_value());
    }
    return 0;
}
