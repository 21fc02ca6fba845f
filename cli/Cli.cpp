/*
 * Turns the argument list into one command's run and one exit status. RunCli answers requests for
 * help and version first, rejects an empty command line, and hands the rest to Dispatch, which
 * picks the command by its first argument. Commands either return a status or throw; the handlers
 * in RunCli turn a UsageError into status 2 and other standard exceptions into status 1, with the
 * message going to err.
 */
#include <algorithm>
#include <exception>
#include <initializer_list>
#include <new>
#include <ostream>

#include "cli/Commands.h"

namespace pomarelle::cli {

namespace {

constexpr std::string_view kProgram = "pomarelle-cli";

// The fruit range and the default screen size are repeated from the export command's code, so a
// change there needs one here.
constexpr std::string_view kHelp =
    R"(Usage: pomarelle-cli COMMAND [ARGUMENTS]

The command-line companion of Pomarelle: exports, lists and checks scene
documents (.vmq) and the built-in resources, without a display.

Commands:
  export SCENE.vmq --fruit N OUT.bmp|OUT.png [--fruit-only] [--screen WxH]
      Write the picture the program's Export writes with fruit N (1-10) on
      show; with --fruit-only, the fruit and its stickers on white, as
      "Save a fruit" does. A name ending in .png writes PNG, any other BMP.
      --screen sets the screen size from which the display scale follows
      (default 1024x768: full size).
  info SCENE.vmq [--json]
      List every fruit with its stickers, bottom first: part, palette
      position, picture, x and y in design units, drawing mode.
  check SCENE.vmq
      Print "ok" for a sound document; otherwise say what is wrong.
  resources [--extract DIR]
      List every built-in resource with its size; pictures with width,
      height and key colour. --extract writes them into DIR as BMP, WAV,
      plain text (layout tables) and PAM (the cursor).
  settings [--full-screen on|off] [--lock on|off] [--language CODE|desktop]
      Set how the toy starts for this user: covering the whole screen,
      locked (the close button closes only when held for two seconds; Open,
      Save, Print, Help, Options and About do nothing), and in a language
      (en, de, fr, es, it, pt_BR or nl; desktop follows the desktop's).
      Prints the settings as the toy will read them; without options, only
      prints them.
  help, --help
      Show this text.
  --version
      Show the version.

Exit status: 0 success, 1 failure (damaged document, file error),
2 wrong command line.
)";

int ReportUsage(std::ostream& err, std::string_view text) {
    err << kProgram << ": " << text << "\nTry '" << kProgram << " --help'.\n";
    return kExitUsage;
}

// Whether one of the options before "--" is among the names given.
bool AsksFor(std::span<const std::string> args, std::initializer_list<std::string_view> names) {
    // Without a "--" the search gives args.end() and all arguments count. With one, "check --
    // --help" checks a file named "--help".
    const auto end = std::find(args.begin(), args.end(), "--");
    return std::any_of(args.begin(), end, [names](const std::string& a) {
        return std::find(names.begin(), names.end(), a) != names.end();
    });
}

int Dispatch(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const std::string& command = args.front();
    // With the command alone this is an empty span, which leaves the command itself to complain of
    // missing operands.
    const auto rest = args.subspan(1);
    if (command == "export") {
        return RunExport(rest, out, err);
    }
    if (command == "info") {
        return RunInfo(rest, out, err);
    }
    if (command == "check") {
        return RunCheck(rest, out, err);
    }
    if (command == "resources") {
        return RunResources(rest, out, err);
    }
    if (command == "settings") {
        return RunSettings(rest, out, err);
    }
    throw UsageError("unknown command '" + command + "'");
}

} // namespace

std::string_view HelpText() {
    return kHelp;
}

std::string VersionText() {
    return std::string(kProgram) + " " + POMARELLE_VERSION + "\n";
}

int ReportFailure(std::ostream& err, std::string_view text) {
    err << kProgram << ": " << text << '\n';
    return kExitFailure;
}

int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    // Help wins over everything else: "bogus --help" prints the text and returns 0. The bare word
    // counts only in first place, so in "info help" it is an operand.
    if (!args.empty() && (args.front() == "help" || AsksFor(args, {"--help", "-h"}))) {
        out << kHelp;
        return kExitOk;
    }
    if (AsksFor(args, {"--version"})) {
        out << VersionText();
        return kExitOk;
    }
    if (args.empty()) {
        return ReportUsage(err, "no command given");
    }
    // Whatever escapes a command is reported, never left to end the process:
    // a damaged document must give a message and a status, not a crash.
    try {
        const int status = Dispatch(args, out, err);
        // Flushed inside the try, so that a stream set to throw on failure has a failed flush
        // reported with status 1.
        out.flush();
        return status;
    } catch (const UsageError& e) {
        // UsageError derives from std::exception through std::runtime_error, so it must be caught
        // before the general handler, which would return 1 instead of 2.
        return ReportUsage(err, e.what());
    } catch (const std::bad_alloc&) {
        return ReportFailure(err, "out of memory");
    } catch (const std::exception& e) {
        return ReportFailure(err, e.what());
    }
}

} // namespace pomarelle::cli
