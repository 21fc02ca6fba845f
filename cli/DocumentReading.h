#pragma once

#include <cstdint>
#include <string>

#include "scene/SceneDocument.h"

namespace pomarelle::cli {

// A scene document read from a file and checked against the palette, without
// touching any play window: what info and check look at.
struct TDocumentReading {
    std::string FileError;      // the file could not be read; empty when it was
    TSceneDecodeResult Decoded; // meaningful only without a FileError

    bool Ok() const { return FileError.empty() && Decoded.Ok(); }
    // One line for a person: what kept the document from being read.
    std::string Problem() const;
};

// Reads the whole file and decodes it. Never throws for what the file holds:
// a damaged stream is reported in Decoded like any other fault.
TDocumentReading ReadDocument(const std::string& fileName, std::int32_t paletteCount);

} // namespace pomarelle::cli
