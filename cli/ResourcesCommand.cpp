/*
 * Lists the built-in resources and, with --extract, first writes each one as a file into a folder.
 * The catalogue is built once and feeds both steps. The listing is printed only after extraction
 * has succeeded, so a failed extraction reports its error without a listing.
 */
#include <filesystem>
#include <iomanip>
#include <ostream>
#include <system_error>

#include "cli/Commands.h"
#include "cli/ResourceCatalog.h"
#include "engine/AtomicFile.h"

namespace pomarelle::cli {

namespace {

constexpr TOptionRule kOptions[] = {{"--extract", true}};

void WriteListing(const std::vector<TResourceEntry>& entries, std::ostream& out) {
    for (const TResourceEntry& e : entries) {
        // Left alignment is set again for each row because the right alignment of the previous row
        // stays in force. A width lasts for one value only and does not cut longer names, which
        // push their row to the right.
        out << std::left << std::setw(16) << e.Name << ' ' << std::setw(8) << KindName(e.Kind)
            << std::right << std::setw(8) << e.Bytes << " bytes";
        if (e.Kind == ResourceKind::Picture) {
            out << "  " << e.Width << 'x' << e.Height << "  key " << e.KeyRed << ',' << e.KeyGreen
                << ',' << e.KeyBlue;
        }
        out << '\n';
    }
}

int Extract(const std::vector<TResourceEntry>& entries, const std::filesystem::path& folder,
            std::ostream& err) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        return ReportFailure(err, folder.string() + ": can't create the folder");
    }
    // Stops at the first file that can't be written, leaving the earlier ones in place. An
    // exception from ExtractedContent is not caught here and ends the command as well.
    for (const TResourceEntry& e : entries) {
        const std::filesystem::path file = folder / ExtractedFileName(e);
        if (WriteFileAtomically(file.string(), ExtractedContent(e)) != WriteResult::Ok) {
            return ReportFailure(err, file.string() + ": can't write the file");
        }
    }
    return kExitOk;
}

} // namespace

int RunResources(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const TArguments a = ParseArguments(args, kOptions);
    if (!a.Operands.empty()) {
        throw UsageError("resources takes no operands");
    }
    const std::vector<TResourceEntry> entries = CatalogResources();
    if (const std::string* folder = a.Value("--extract")) {
        if (folder->empty()) {
            throw UsageError("--extract needs a folder");
        }
        if (const int status = Extract(entries, *folder, err); status != kExitOk) {
            return status;
        }
    }
    WriteListing(entries, out);
    return kExitOk;
}

} // namespace pomarelle::cli
