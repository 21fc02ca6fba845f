#pragma once

#include <cstdint>
#include <string>

#include "platform/Messages.h"
#include "scene/SceneDocument.h"

namespace pomarelle {

// Writes the stickers of all ten fruits as one scene document. The file is
// written beside the target and renamed over it only when complete, so a
// failed save leaves an existing document whole. Failures show a message.
void SaveScene(const TFruitLists& fruits, const std::string& fileName, std::int32_t paletteBase,
               IMessages& messages);

// Replaces the stickers of all ten fruits by those of the document and clears
// their histories. The whole document is checked first; a damaged one is
// refused with a message and changes nothing. A stream that zlib rejects
// throws ZlibError with zlib's text, also before anything changed.
void LoadScene(const TFruitLists& fruits, const std::string& fileName, std::int32_t paletteBase,
               std::int32_t paletteCount, IMessages& messages);

} // namespace pomarelle
