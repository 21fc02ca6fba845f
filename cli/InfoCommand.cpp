/*
 * Summarises one scene document as text, or as JSON with --json. The stage is built first, the
 * palette catalogue is taken from it, and the catalogue's size goes to the document reader before
 * stickers are matched to palette names. Wrong usage throws, while a document that can't be read
 * returns a failure status.
 */
#include <ostream>

#include "cli/Commands.h"
#include "cli/DocumentReading.h"
#include "cli/MessageLines.h"
#include "cli/PaletteCatalog.h"
#include "cli/SceneSummary.h"
#include "play/Stage.h"

namespace pomarelle::cli {

namespace {

constexpr TOptionRule kOptions[] = {{"--json", false}};

} // namespace

int RunInfo(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const TArguments a = ParseArguments(args, kOptions);
    if (a.Operands.size() != 1) {
        throw UsageError("info takes one scene document");
    }
    // The palette as the program lays it out names the stored positions.
    TMessageLines messages;
    // Declared after messages, so the stage is destroyed before the collector it was given.
    const TStage stage(1024, 768, messages);
    const TPaletteCatalog palette(stage);
    const TDocumentReading reading = ReadDocument(a.Operands[0], palette.Count());
    if (!reading.Ok()) {
        return ReportFailure(err, a.Operands[0] + ": " + reading.Problem());
    }
    const auto fruits = SummarizeScene(reading.Decoded.Document, palette);
    if (a.Has("--json")) {
        WriteSummaryJson(fruits, out);
    } else {
        WriteSummaryText(fruits, out);
    }
    return kExitOk;
}

} // namespace pomarelle::cli
