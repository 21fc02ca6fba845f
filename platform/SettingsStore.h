#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace pomarelle {

// One opened key of the per-user settings store. A read that fails (missing
// value, value of another type) returns nothing; a write that fails, false.
class ISettingsKey {
public:
    virtual ~ISettingsKey() = default;
    virtual std::optional<std::int32_t> ReadInteger(const std::string& name) = 0;
    virtual std::optional<std::string> ReadString(const std::string& name) = 0;
    virtual bool WriteInteger(const std::string& name, std::int32_t value) = 0;
    virtual bool WriteString(const std::string& name, const std::string& value) = 0;
    // Makes the writes so far permanent; false when that fails.
    virtual bool Close() = 0;
};

// The per-user store of typed values under key paths.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;
    // Opens an existing key for reading only; none when it does not exist.
    virtual std::unique_ptr<ISettingsKey> OpenForReading(const std::string& keyPath) = 0;
    // Opens a key for reading and writing, creating it; none on failure.
    virtual std::unique_ptr<ISettingsKey> OpenForWriting(const std::string& keyPath) = 0;
};

} // namespace pomarelle
