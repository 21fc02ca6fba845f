#pragma once

#include <string>

#include "platform/SettingsStore.h"

namespace pomarelle::cli {

// The toy's per-user settings file, read and written without a toolkit so
// that a parent can set the toy up from a terminal. The same format the toy
// keeps: one JSON object whose members are the key paths, each an object of
// named values, strings as JSON strings and 32-bit integers as JSON
// integers. Values this side does not write are kept as they were; a file
// that cannot be read or parsed counts as empty. Every write replaces the
// file atomically.
class JsonSettingsFile : public ISettingsStore {
public:
    explicit JsonSettingsFile(std::string fileName);

    // settings.json in the toy's configuration folder.
    static std::string DefaultFileName();
    const std::string& FileName() const { return fileName_; }

    std::unique_ptr<ISettingsKey> OpenForReading(const std::string& keyPath) override;
    std::unique_ptr<ISettingsKey> OpenForWriting(const std::string& keyPath) override;

private:
    std::string fileName_;
};

} // namespace pomarelle::cli
