#pragma once

#include <optional>
#include <string>

#include "platform/Desktop.h"
#include "platform/SettingsStore.h"

namespace pomarelle {

// The key under which the settings are kept in the per-user store.
inline constexpr const char* kSettingsKey = "Software\\Varnolt";

// The per-user settings, one instance for the run. The last two are a
// parent's, set with the companion and never written by the toy.
struct TSettings {
    bool stnPlaySounds = true;
    bool stnShowHints = true;
    std::string stnDirectory;
    bool stnFullScreen = false; // the window covers the whole screen
    bool stnLock = false;       // the commands that lead out of play are locked
};

// The names the parent's two flags are stored under.
inline constexpr const char* kFullScreenValue = "stnFullScreen";
inline constexpr const char* kLockValue = "stnLock";

// Reads the settings. The first value that cannot be read ends the reading
// and it and the later ones keep their defaults; a flag is on when the lowest
// byte of its stored number is not zero; a folder that is empty or no longer
// exists becomes the current folder. The parent's flags are read each on
// its own, off when missing or unreadable. Never shows anything.
void LoadSettings(TSettings& settings, ISettingsStore& store, const IFileSystem& files);

// Writes the three values the toy changes; the parent's flags are left as
// stored. A failure ends the writing silently.
void SaveSettings(const TSettings& settings, ISettingsStore& store);

// The language the toy is set to speak, under the same key: a string such as
// "de" or "pt_BR", which the companion sets and the toy only reads (its
// writes keep it). None when it is missing, empty or not a string: the toy
// then follows the desktop.
inline constexpr const char* kLanguageSetting = "Language";
std::optional<std::string> ReadLanguageSetting(ISettingsStore& store);

} // namespace pomarelle
