/*
 * Keeps settings in one JSON file, where each key path names an object of values. Opening a key
 * reads the whole file and hands out an object with its own copy of that key's values. Reads are
 * answered from the copy, while each write rereads the file, replaces this key's object and saves
 * everything. Keys opened for reading carry no file name, which is what makes their writes fail.
 * Keys opened for writing point at the store's own file name, so the store must outlive them.
 */
#include "cli/JsonSettingsFile.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "platform/posix/XdgFolders.h"

namespace pomarelle::cli {

namespace {

using Json = nlohmann::ordered_json;

Json ReadAll(const std::string& fileName) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(fileName, error)) {
        return Json::object();
    }
    std::ifstream in(fileName, std::ios::binary);
    std::ostringstream text;
    // An empty file inserts no characters, which sets the fail bit on text, so it also ends as an
    // empty object below.
    text << in.rdbuf();
    if (!in || !text) {
        return Json::object();
    }
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so becomes an empty one.
    Json all = Json::parse(text.str(), nullptr, false);
    return all.is_object() ? all : Json::object();
}

bool WriteAll(const std::string& fileName, const Json& all) {
    std::error_code error;
    // The error is dropped because a folder that could not be made shows up as a failed write
    // below.
    std::filesystem::create_directories(std::filesystem::path(fileName).parent_path(), error);
    const std::string text = all.dump(4) + "\n";
    return WriteFileAtomically(fileName, {reinterpret_cast<const std::uint8_t*>(text.data()),
                                          text.size()}) == WriteResult::Ok;
}

// One opened key: its values as they were at opening, with this key's writes.
class JsonSettingsKey : public ISettingsKey {
public:
    JsonSettingsKey(const std::string* fileName, std::string keyPath, Json values)
        : fileName_(fileName), keyPath_(std::move(keyPath)), values_(std::move(values)) {}

    std::optional<std::int32_t> ReadInteger(const std::string& name) override {
        const auto it = values_.find(name);
        if (it == values_.end() || !it->is_number()) {
            return std::nullopt;
        }
        const double number = it->get<double>();
        // Whole numbers in the 32-bit range pass however they are spelled: 3.0 gives 3, while 3.5
        // and 2147483648 give nothing. The range test must come before the cast, which is
        // undefined for values outside it.
        if (number != std::trunc(number) || number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(number);
    }

    std::optional<std::string> ReadString(const std::string& name) override {
        const auto it = values_.find(name);
        if (it == values_.end() || !it->is_string()) {
            return std::nullopt;
        }
        return it->get<std::string>();
    }

    bool WriteInteger(const std::string& name, std::int32_t value) override {
        return Write(name, Json(value));
    }
    bool WriteString(const std::string& name, const std::string& value) override {
        return Write(name, Json(value));
    }
    // Every write is already on disk when it returns.
    bool Close() override { return true; }

private:
    bool Write(const std::string& name, Json value) {
        if (fileName_ == nullptr) {
            return false; // opened for reading only
        }
        // The change is made on a copy and adopted only once the file is saved, so after a failed
        // write this key still reads the old value.
        Json changed = values_;
        changed[name] = std::move(value);
        // Read again so that other keys changed since opening survive; this key's object is
        // replaced whole.
        Json all = ReadAll(*fileName_);
        all[keyPath_] = changed;
        if (!WriteAll(*fileName_, all)) {
            return false;
        }
        values_ = std::move(changed);
        return true;
    }

    const std::string* fileName_;
    std::string keyPath_;
    Json values_;
};

} // namespace

JsonSettingsFile::JsonSettingsFile(std::string fileName) : fileName_(std::move(fileName)) {}

std::string JsonSettingsFile::DefaultFileName() {
    return ConfigFolder() + "/settings.json";
}

std::unique_ptr<ISettingsKey> JsonSettingsFile::OpenForReading(const std::string& keyPath) {
    const Json all = ReadAll(fileName_);
    const auto key = all.find(keyPath);
    if (key == all.end() || !key->is_object()) {
        return nullptr;
    }
    return std::make_unique<JsonSettingsKey>(nullptr, keyPath, *key);
}

std::unique_ptr<ISettingsKey> JsonSettingsFile::OpenForWriting(const std::string& keyPath) {
    Json all = ReadAll(fileName_);
    const auto key = all.find(keyPath);
    const bool exists = key != all.end() && key->is_object();
    // Copied before the insertion below, which may move the members of an ordered object and
    // invalidate the iterator.
    Json values = exists ? *key : Json::object();
    // Opening for writing creates the key, as the store's keys are made on opening.
    if (!exists) {
        all[keyPath] = values;
        if (!WriteAll(fileName_, all)) {
            return nullptr;
        }
    }
    return std::make_unique<JsonSettingsKey>(&fileName_, keyPath, std::move(values));
}

} // namespace pomarelle::cli
