/*
 * Reads and writes typed settings as tagged strings in the page's storage. OpenForReading() looks
 * for the key's own entry and OpenForWriting() writes it; both then hand back a key object that
 * puts that entry's name before each value name. Nothing is cached between calls, so Close() has
 * nothing to flush.
 */
#include "platform/web/WebSettingsStore.h"

#include <charconv>

#include "platform/web/PageBridge.h"

namespace pomarelle {

namespace {

std::string KeyEntry(const std::string& keyPath) {
    return "pomarelle:" + keyPath + "/";
}

class WebSettingsKey : public ISettingsKey {
public:
    WebSettingsKey(std::string prefix, bool writable)
        : prefix_(std::move(prefix)), writable_(writable) {}

    std::optional<std::int32_t> ReadInteger(const std::string& name) override {
        std::string value;
        // A number needs its tag and at least one character after it; an entry tagged as a string
        // counts as absent.
        if (!page::StorageRead(prefix_ + name, value) || value.size() < 2 || value[0] != 'i') {
            return std::nullopt;
        }
        std::int32_t number = 0;
        const char* end = value.data() + value.size();
        const auto [at, error] = std::from_chars(value.data() + 1, end, number);
        // The whole rest must be a number that fits 32 bits: "i42" gives 42, while "i42x" and
        // "i99999999999" give none.
        if (error != std::errc() || at != end) {
            return std::nullopt;
        }
        return number;
    }
    std::optional<std::string> ReadString(const std::string& name) override {
        std::string value;
        if (!page::StorageRead(prefix_ + name, value) || value.empty() || value[0] != 's') {
            return std::nullopt;
        }
        // A lone "s" is a stored empty string, not a missing value.
        return value.substr(1);
    }
    bool WriteInteger(const std::string& name, std::int32_t value) override {
        // A key opened for reading fails here before storage is touched.
        return writable_ && page::StorageWrite(prefix_ + name, "i" + std::to_string(value));
    }
    bool WriteString(const std::string& name, const std::string& value) override {
        return writable_ && page::StorageWrite(prefix_ + name, "s" + value);
    }
    bool Close() override { return true; }

private:
    std::string prefix_;
    bool writable_;
};

} // namespace

std::unique_ptr<ISettingsKey> WebSettingsStore::OpenForReading(const std::string& keyPath) {
    std::string marker;
    if (!page::StorageRead(KeyEntry(keyPath), marker)) {
        return nullptr;
    }
    return std::make_unique<WebSettingsKey>(KeyEntry(keyPath), false);
}

std::unique_ptr<ISettingsKey> WebSettingsStore::OpenForWriting(const std::string& keyPath) {
    if (!page::StorageWrite(KeyEntry(keyPath), "")) {
        return nullptr;
    }
    return std::make_unique<WebSettingsKey>(KeyEntry(keyPath), true);
}

} // namespace pomarelle
