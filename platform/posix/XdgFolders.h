#pragma once

#include <string>

namespace pomarelle {

// The toy's own folders under the user's base folders. An XDG variable
// counts only when it holds an absolute path; otherwise the default under
// the home folder is used.

// $XDG_STATE_HOME/pomarelle, else ~/.local/state/pomarelle: the autosave.
std::string StateFolder();
// $XDG_CONFIG_HOME/pomarelle, else ~/.config/pomarelle: the settings file.
std::string ConfigFolder();

} // namespace pomarelle
