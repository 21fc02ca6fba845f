/*
 * Works out the state and config paths from the environment; it creates no folder.
 */
#include "platform/posix/XdgFolders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace pomarelle {

namespace {

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        return home;
    }
    // Reached when HOME is unset or not absolute: the user's password entry names the home folder
    // instead.
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir) {
        return entry->pw_dir;
    }
    return "/";
}

std::string ToyFolderUnder(const char* variable, const char* fallback) {
    const char* base = std::getenv(variable);
    // With XDG_CONFIG_HOME unset and HOME at /home/u, this gives /home/u/.config.
    const std::string root =
        base != nullptr && *base == '/' ? std::string(base) : HomeFolder() + fallback;
    return root + "/pomarelle";
}

} // namespace

std::string StateFolder() {
    return ToyFolderUnder("XDG_STATE_HOME", "/.local/state");
}

std::string ConfigFolder() {
    return ToyFolderUnder("XDG_CONFIG_HOME", "/.config");
}

} // namespace pomarelle
