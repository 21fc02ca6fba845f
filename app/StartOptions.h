#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pomarelle {

// What the toy's command line asks for: play (with a document to open at
// start-up, or none), a text to print and leave with, or a wrong command line.
struct StartOptions {
    enum class Action { Play, Print, Wrong };
    Action What = Action::Play;
    std::optional<std::string> Document;
    std::string Text;        // Print: for standard output; Wrong: for standard error
    bool Continue = false;   // restore the autosave even after a clean close
    bool FullScreen = false; // cover the whole screen
    bool Lock = false;       // the parent's lock
    std::optional<std::string> Language; // --language, as one of the toy's codes
};

// Reads the arguments after the program's name: --help (-h), --version,
// --continue, --full-screen, --lock, --language CODE, and at most one
// document path; "--" ends the options.
StartOptions ReadStartOptions(std::span<const std::string> args);

// The exit status of a wrong command line.
inline constexpr int kExitUsage = 2;

} // namespace pomarelle
