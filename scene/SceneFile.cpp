/*
 * Connects scene documents with files on disk and tells the user through IMessages when something
 * fails. Both directions finish the risky work first: saving encodes the whole scene before
 * writing, and loading decodes the whole file before it changes a list.
 */
#include "scene/SceneFile.h"

#include <optional>
#include <vector>

#include "engine/AtomicFile.h"
#include "engine/Zlib.h"
#include "platform/Texts.h"

namespace pomarelle {

namespace {

void ShowError(IMessages& messages, const std::string& text) {
    messages.ShowMessage(text, Tr("Messages", "Error"), MessageIcon::Error);
}

} // namespace

void SaveScene(const TFruitLists& fruits, const std::string& fileName, std::int32_t paletteBase,
               IMessages& messages) {
    // An exception while encoding leaves an existing file as it was, because writing has not
    // started.
    const std::vector<std::uint8_t> stream = EncodeScene(CaptureScene(fruits, paletteBase));
    switch (WriteFileAtomically(fileName, stream)) {
    case WriteResult::Ok:
        break;
    case WriteResult::CantCreate:
        ShowError(messages, Tr("Messages", "Can't create the file"));
        break;
    case WriteResult::CantWrite:
        ShowError(messages, Tr("Messages", "Can't write to file"));
        break;
    }
}

// Each early return comes before RebuildFruits, so a failed load keeps the current scene and its
// undo history.
void LoadScene(const TFruitLists& fruits, const std::string& fileName, std::int32_t paletteBase,
               std::int32_t paletteCount, IMessages& messages) {
    std::vector<std::uint8_t> bytes;
    switch (ReadWholeFile(fileName, bytes)) {
    case ReadOutcome::Ok:
        break;
    case ReadOutcome::CantOpen:
        ShowError(messages, Tr("Messages", "Can't open the file"));
        return;
    case ReadOutcome::CantRead:
        ShowError(messages, Tr("Messages", "Can't read the file"));
        return;
    }
    const TSceneDecodeResult decoded = DecodeScene(bytes, paletteCount);
    if (decoded.Fault == SceneFault::StreamDamaged) {
        // Left to the general error report, with zlib's own words.
        throw ZlibError(decoded.ZlibText);
    }
    // The remaining faults share one message; the details in Describe are not shown here.
    if (!decoded.Ok()) {
        ShowError(messages, Tr("Messages", "Can't read the file"));
        return;
    }
    RebuildFruits(decoded.Document, fruits, paletteBase);
}

} // namespace pomarelle
