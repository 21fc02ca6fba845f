#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pomarelle::cli {

enum class ResourceKind { Picture, Sound, Layout, Cursor, Data };

// One built-in resource as it is listed and extracted.
struct TResourceEntry {
    std::string Name;
    std::size_t Bytes = 0; // as stored in the program
    ResourceKind Kind = ResourceKind::Data;
    // Pictures only: the size at scale 1 and the key colour.
    std::int32_t Width = 0, Height = 0;
    std::int32_t KeyRed = 0, KeyGreen = 0, KeyBlue = 0;
};

// Every resource of the program's table, in the table's order, each told by
// what it holds rather than by its name (the layout tables aside, whose
// scrambled bytes look like any other stream).
std::vector<TResourceEntry> CatalogResources();

std::string_view KindName(ResourceKind kind);

// The file name an extracted resource gets: its name and the extension of
// its kind (".bmp", ".wav", ".txt", ".png", ".bin").
std::string ExtractedFileName(const TResourceEntry& entry);

// The bytes of that file: a picture as the program's own BMP writer writes
// it, a layout table as plain text, anything else as stored.
std::vector<std::uint8_t> ExtractedContent(const TResourceEntry& entry);

} // namespace pomarelle::cli
