#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pomarelle::cli {

// What the companion's exit status says.
enum ExitStatus : int {
    kExitOk = 0,
    kExitFailure = 1, // the work could not be done: a bad document, a file error
    kExitUsage = 2,   // the command line itself is wrong
};

// The command line asks for something that does not exist or does not fit.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& text) : std::runtime_error(text) {}
};

// An option a command accepts: "--fruit" takes a value, "--json" does not.
struct TOptionRule {
    std::string_view Name;
    bool TakesValue;
};

// A command's arguments split into operands and options.
struct TArguments {
    std::vector<std::string> Operands;
    std::map<std::string, std::string, std::less<>> Options; // a flag maps to ""

    bool Has(std::string_view option) const { return Options.find(option) != Options.end(); }
    // The option's value, or none when it was not given.
    const std::string* Value(std::string_view option) const;
};

// Splits arguments into operands and the allowed options, in any order. An
// option's value follows it ("--fruit 3") or is joined by "=" ("--fruit=3");
// "--" ends the options. Throws UsageError for an unknown option, a missing
// or unwanted value, or an option given twice.
TArguments ParseArguments(std::span<const std::string> args, std::span<const TOptionRule> allowed);

// A whole decimal number within [low, high]; throws UsageError naming what.
std::int32_t ParseNumber(std::string_view text, std::int32_t low, std::int32_t high,
                         std::string_view what);

struct TScreenSize {
    std::int32_t Width;
    std::int32_t Height;
};
// "WxH", e.g. "800x600"; throws UsageError for anything else.
TScreenSize ParseScreenSize(std::string_view text);

} // namespace pomarelle::cli
