#include <algorithm>
#include <cctype>
#include <ostream>
#include <string_view>

#include "cli/Commands.h"
#include "cli/MessageLines.h"
#include "engine/Zlib.h"
#include "play/Stage.h"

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
bool ReportMessages(const TMessageLines& messages, const std::string& about, std::ostream& err) {
    for (const std::string& line : messages.Lines()) {
        ReportFailure(err, about + ": " + line);
    }
    return !messages.Lines().empty();
}

// The picture is PNG when its name ends in ".png", in any case; BMP otherwise.
PictureFormat FormatFor(const std::string& name) {
    constexpr std::string_view kPng = ".png";
    const bool png = name.size() >= kPng.size() &&
                     std::equal(kPng.rbegin(), kPng.rend(), name.rbegin(), [](char a, char b) {
                         return a == std::tolower(static_cast<unsigned char>(b));
                     });
    return png ? PictureFormat::Png : PictureFormat::Bmp;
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

    // The same stage as the program's window stands on, so that what the
    // companion writes is what the program would have written.
    TMessageLines messages;
    TStage stage(screen.Width, screen.Height, messages);
    if (ReportMessages(messages, "start-up", err)) {
        return kExitFailure;
    }
    try {
        stage.OpenScene(scene);
    } catch (const ZlibError& e) {
        // The program's general error report would show zlib's own words.
        return ReportFailure(err, scene + ": not a readable zlib stream: " + e.what());
    }
    if (ReportMessages(messages, scene, err)) {
        return kExitFailure;
    }
    if (fruit != stage.CurrentFruit()) {
        stage.ShowFruit(fruit);
    }
    const PictureFormat format = FormatFor(picture);
    if (a.Has("--fruit-only")) {
        stage.ExportFruit(picture, format);
    } else {
        stage.ExportPicture(picture, format);
    }
    return ReportMessages(messages, picture, err) ? kExitFailure : kExitOk;
}

} // namespace pomarelle::cli
