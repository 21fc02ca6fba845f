#include <ostream>

#include "cli/Commands.h"
#include "cli/HeadlessPlay.h"
#include "engine/Zlib.h"

namespace pomarelle::cli {

namespace {

// The screen on which the play window is shown at full size.
constexpr TScreenSize kFullSizeScreen{1024, 768};

constexpr TOptionRule kOptions[] = {
    {"--fruit", true},
    {"--fruit-only", false},
    {"--screen", true},
};

// Reports the message boxes the logic showed, if any, as what went wrong.
bool ReportMessages(const THeadlessPlay& play, const std::string& about, std::ostream& err) {
    for (const std::string& line : play.Messages()) {
        ReportFailure(err, about + ": " + line);
    }
    return !play.Messages().empty();
}

} // namespace

int RunExport(std::span<const std::string> args, std::ostream&, std::ostream& err) {
    const TArguments a = ParseArguments(args, kOptions);
    if (a.Operands.size() != 2) {
        throw UsageError("export takes a scene document and a picture file");
    }
    const std::string* fruitText = a.Value("--fruit");
    if (fruitText == nullptr) {
        throw UsageError("export needs --fruit N (1 to 10)");
    }
    const std::int32_t fruit = ParseNumber(*fruitText, 1, 10, "--fruit");
    const TScreenSize screen =
        a.Has("--screen") ? ParseScreenSize(*a.Value("--screen")) : kFullSizeScreen;
    const std::string& scene = a.Operands[0];
    const std::string& picture = a.Operands[1];

    THeadlessPlay play(screen.Width, screen.Height);
    if (ReportMessages(play, "start-up", err)) {
        return kExitFailure;
    }
    try {
        play.OpenScene(scene);
    } catch (const ZlibError& e) {
        // The program's general error report would show zlib's own words.
        return ReportFailure(err, scene + ": not a readable zlib stream: " + e.what());
    }
    if (ReportMessages(play, scene, err)) {
        return kExitFailure;
    }
    play.ShowFruit(fruit);
    if (a.Has("--fruit-only")) {
        play.Form().ExportFruit(picture);
    } else {
        play.Form().ExportPicture(picture);
    }
    return ReportMessages(play, picture, err) ? kExitFailure : kExitOk;
}

} // namespace pomarelle::cli
