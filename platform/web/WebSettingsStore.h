#pragma once

#include "platform/SettingsStore.h"

namespace pomarelle {

// The settings in the browser's local storage, one entry a value under
// "pomarelle:KEY/NAME", its type kept in its first character ("i" for a
// 32-bit integer, "s" for a string), and one entry "pomarelle:KEY/" that says
// the key exists. Every write goes to storage at once.
class WebSettingsStore : public ISettingsStore {
public:
    std::unique_ptr<ISettingsKey> OpenForReading(const std::string& keyPath) override;
    std::unique_ptr<ISettingsKey> OpenForWriting(const std::string& keyPath) override;
};

} // namespace pomarelle
