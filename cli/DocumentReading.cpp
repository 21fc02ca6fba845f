#include "cli/DocumentReading.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/AtomicFile.h"

namespace pomarelle::cli {

std::string TDocumentReading::Problem() const {
    return FileError.empty() ? Decoded.Describe() : FileError;
}

TDocumentReading ReadDocument(const std::string& fileName, std::int32_t paletteCount) {
    TDocumentReading reading;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fileName, ec)) {
        reading.FileError = "can't open the file";
        return reading;
    }
    const std::uintmax_t size = std::filesystem::file_size(fileName, ec);
    if (ec) {
        reading.FileError = "can't open the file";
        return reading;
    }
    if (size == 0) {
        reading.FileError = "the file is empty";
        return reading;
    }
    // Deflate never shrinks data below a thousandth of itself, so a file this
    // large could not hold a document that inflates within the limit.
    if (size > kMaxSceneBytes) {
        reading.FileError = "the file is too large for a scene document";
        return reading;
    }
    std::vector<std::uint8_t> bytes;
    if (ReadWholeFile(fileName, bytes) != ReadOutcome::Ok) {
        reading.FileError = "can't read the file";
        return reading;
    }
    reading.Decoded = DecodeScene(bytes, paletteCount);
    return reading;
}

} // namespace pomarelle::cli
