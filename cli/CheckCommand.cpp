/*
 * Builds a stage only to ask for its PaletteCount, decodes the single named document against that
 * count, and answers "ok" on out or one line of complaint on err.
 */
#include <ostream>

#include "cli/Commands.h"
#include "cli/DocumentReading.h"
#include "cli/MessageLines.h"
#include "play/Stage.h"

namespace pomarelle::cli {

int RunCheck(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const TArguments a = ParseArguments(args, {});
    if (a.Operands.size() != 1) {
        throw UsageError("check takes one scene document");
    }
    // A document is sound for the palette the program actually loads.
    TMessageLines messages;
    const TStage stage(1024, 768, messages);
    const TDocumentReading reading = ReadDocument(a.Operands[0], stage.PaletteCount());
    // Ok covers both a file that can't be read and a document that doesn't decode.
    if (!reading.Ok()) {
        return ReportFailure(err, a.Operands[0] + ": " + reading.Problem());
    }
    out << "ok\n";
    return kExitOk;
}

} // namespace pomarelle::cli
