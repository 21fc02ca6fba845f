/*
 * Splits a command's arguments by the rules it passes in and turns option texts into checked
 * numbers. ParseArguments makes one pass and leaves values as text; a command then fetches them
 * through Value and gives them to ParseNumber or ParseScreenSize. Faults are thrown as UsageError,
 * so a caller never gets a half-parsed result.
 */
#include "cli/CommandLine.h"

#include <algorithm>
#include <charconv>

namespace pomarelle::cli {

namespace {

// Smaller screens shrink some pictures of the play window to nothing; the
// upper end keeps every scaled size well inside 32 bits.
constexpr std::int32_t kMinScreenSide = 200;
constexpr std::int32_t kMaxScreenSide = 100000;

} // namespace

// The pointer leads into Options, so it is good only while this object lives.
const std::string* TArguments::Value(std::string_view option) const {
    const auto it = Options.find(option);
    return it == Options.end() ? nullptr : &it->second;
}

TArguments ParseArguments(std::span<const std::string> args, std::span<const TOptionRule> allowed) {
    TArguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" or an empty string is an operand, but "-5" is looked up as an option.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.Operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const auto option = std::find_if(allowed.begin(), allowed.end(),
                                         [&](const TOptionRule& s) { return s.Name == name; });
        if (option == allowed.end()) {
            throw UsageError("unknown option " + name);
        }
        if (parsed.Has(name)) {
            throw UsageError(name + " given twice");
        }
        std::string value;
        if (option->TakesValue) {
            if (equals != std::string::npos) {
                value = arg.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                // The next argument is taken whatever it looks like, even "--"; advancing i keeps
                // the loop from reading it again.
                value = args[++i];
            } else {
                throw UsageError(name + " needs a value");
            }
        } else if (equals != std::string::npos) {
            throw UsageError(name + " takes no value");
        }
        parsed.Options.emplace(name, std::move(value));
    }
    return parsed;
}

std::int32_t ParseNumber(std::string_view text, std::int32_t low, std::int32_t high,
                         std::string_view what) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that doesn't fit, so "3x" is caught by the end test;
    // a number beyond 32 bits is caught by error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low ||
        value > high) {
        throw UsageError(std::string(what) + " must be a number from " + std::to_string(low) +
                         " to " + std::to_string(high) + ", not '" + std::string(text) + "'");
    }
    return value;
}

TScreenSize ParseScreenSize(std::string_view text) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) {
        throw UsageError("--screen takes WIDTHxHEIGHT, e.g. 800x600, not '" + std::string(text) +
                         "'");
    }
    // The split is at the first x, so "800x600x2" fails on the height "600x2".
    return {ParseNumber(text.substr(0, x), kMinScreenSide, kMaxScreenSide, "the screen width"),
            ParseNumber(text.substr(x + 1), kMinScreenSide, kMaxScreenSide, "the screen height")};
}

} // namespace pomarelle::cli
