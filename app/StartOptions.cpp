/*
 * Turns the arguments into one StartOptions in a single pass from left to right. Flags gather in a
 * local value that is returned when the arguments run out. A help or version request, or the first
 * mistake, returns at once instead, so what follows it is not looked at. Once "--" has been seen,
 * each argument can only be a document name.
 */
#include "app/StartOptions.h"

#include "side/LanguageChoice.h"

namespace pomarelle {

namespace {

constexpr std::string_view kHelp = R"(Usage: pomarelle [DOCUMENT.vmq]

Pomarelle, a desktop toy for small children: give cartoon fruits eyes,
noses, hats and mustaches.

With a scene document, the toy opens it at start-up as its Open button does.

The toy keeps the pictures in an autosave as they are made; when the last run
did not end by its Close button, the next start brings them back.

Options:
  --continue     start with the autosaved pictures, even after a clean close
  --full-screen  cover the whole screen, the play area scaled up to fill it
  --lock         the close button closes only when held for two seconds;
                 Open, Save, Print, Help, Options and About do nothing
  -h, --help     show this text and leave
  --version      show the version and leave
  --language CODE
                 speak and write in this language: en, de, fr, es, it,
                 pt_BR or nl (without it, the settings' Language, else the
                 desktop's language, else English)
  --             end of options: the next argument is the document

A parent can make full screen and the lock the default with
'pomarelle-cli settings --full-screen on --lock on'.

The command-line companion, pomarelle-cli, exports, lists and checks scene
documents without a display.
)";

// Starts from fresh options, so flags and a document read before this point are dropped: "--lock
// --help" only prints.
StartOptions Leave(StartOptions::Action what, std::string text) {
    StartOptions options;
    options.What = what;
    options.Text = std::move(text);
    return options;
}

StartOptions Wrong(const std::string& text) {
    return Leave(StartOptions::Action::Wrong, "pomarelle: " + text + "\nTry 'pomarelle --help'.\n");
}

} // namespace

StartOptions ReadStartOptions(std::span<const std::string> args) {
    StartOptions options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!optionsEnded && (arg == "--language" || arg.starts_with("--language="))) {
            std::string code;
            if (arg == "--language") {
                if (i + 1 == args.size()) {
                    return Wrong("--language needs a language code");
                }
                // The next argument is taken as the code whatever it looks like, even "--lock",
                // and the increment keeps the loop from reading it again.
                code = args[++i];
            } else {
                // Cuts at the first '=': "--language=pt_BR" gives "pt_BR", and "--language=" gives
                // an empty code.
                code = arg.substr(arg.find('=') + 1);
            }
            // A repeated --language replaces the earlier choice, but each code has to match, or
            // the reading ends here.
            options.Language = MatchLanguage(code);
            if (!options.Language) {
                return Wrong("unknown language '" + code + "' (the toy speaks " +
                             JoinLanguages(" ") + ")");
            }
        } else if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            return Leave(StartOptions::Action::Print, std::string(kHelp));
        } else if (!optionsEnded && arg == "--version") {
            return Leave(StartOptions::Action::Print,
                         std::string("pomarelle ") + POMARELLE_VERSION + "\n");
        } else if (!optionsEnded && arg == "--continue") {
            options.Continue = true;
        } else if (!optionsEnded && arg == "--full-screen") {
            options.FullScreen = true;
        } else if (!optionsEnded && arg == "--lock") {
            // Flags are compared whole, so "--lock=on" is not this one and falls through to the
            // unknown options.
            options.Lock = true;
        } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
            // A lone "-" is too short for this branch and is taken as a document name. After "--",
            // so is a name such as "-a.vmq".
            return Wrong("unknown option '" + arg + "'");
        } else if (options.Document) {
            // Tested before the empty name, so an empty second argument is reported as one
            // document too many.
            return Wrong("only one document can be opened");
        } else if (arg.empty()) {
            return Wrong("the document name is empty");
        } else {
            options.Document = arg;
        }
    }
    return options;
}

} // namespace pomarelle
