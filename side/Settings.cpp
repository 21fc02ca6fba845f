/*
 * Moves the settings between a struct and one key of the per-user store. LoadSettings resets the
 * fields before it reads, so a missing key or value leaves a default behind. Both ways take the
 * folder, sounds and hints in a chain that stops at the first failure, and a key that was opened
 * is closed in either case.
 */
#include "side/Settings.h"

namespace pomarelle {

void LoadSettings(TSettings& settings, ISettingsStore& store, const IFileSystem& files) {
    settings.stnPlaySounds = true;
    settings.stnShowHints = true;
    settings.stnDirectory.clear();
    settings.stnFullScreen = false;
    settings.stnLock = false;
    if (auto key = store.OpenForReading(kSettingsKey)) {
        const auto flag = [&key](const char* name) {
            const auto value = key->ReadInteger(name);
            // Only the lowest byte counts: 1 is on, 256 is off. A missing value is off as well.
            return value && (*value & 0xFF) != 0;
        };
        settings.stnFullScreen = flag(kFullScreenValue);
        settings.stnLock = flag(kLockValue);
        // Each read runs only when the one before it succeeded.
        if (auto sounds = key->ReadInteger("stnPlaySounds")) {
            settings.stnPlaySounds = (*sounds & 0xFF) != 0;
            if (auto hints = key->ReadInteger("stnShowHints")) {
                settings.stnShowHints = (*hints & 0xFF) != 0;
                if (auto folder = key->ReadString("stnDirectory")) {
                    settings.stnDirectory = *folder;
                }
            }
        }
        key->Close();
    }
    // This runs even when the key did not open; the folder was cleared above, so the current
    // folder is taken.
    if (settings.stnDirectory.empty() || !files.Exists(settings.stnDirectory)) {
        settings.stnDirectory = files.CurrentFolder();
    }
}

void SaveSettings(const TSettings& settings, ISettingsStore& store) {
    auto key = store.OpenForWriting(kSettingsKey);
    if (!key) {
        return;
    }
    // The && stops at the first failed write, leaving the later values as stored.
    if (key->WriteString("stnDirectory", settings.stnDirectory) &&
        key->WriteInteger("stnPlaySounds", settings.stnPlaySounds ? 1 : 0)) {
        key->WriteInteger("stnShowHints", settings.stnShowHints ? 1 : 0);
    }
    key->Close();
}

std::optional<std::string> ReadLanguageSetting(ISettingsStore& store) {
    auto key = store.OpenForReading(kSettingsKey);
    if (!key) {
        return std::nullopt;
    }
    auto language = key->ReadString(kLanguageSetting);
    key->Close();
    if (language && language->empty()) {
        return std::nullopt;
    }
    return language;
}

} // namespace pomarelle
