#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formats/LayoutFormat.h"
#include "scene/ListOfLayers.h"

namespace pomarelle {

// A number field of a layout table that is not an integer. The build refuses
// such tables, so meeting one is a fault of the program.
class LayoutError : public std::runtime_error {
public:
    explicit LayoutError(const std::string& text) : std::runtime_error(text) {}
};

// Where the records of the three tables go, and what loading them notes.
struct LayoutTargets {
    TListOfLayers* Backdrop = nullptr;
    TListOfLayers* Buttons = nullptr;
    TListOfLayers* Palette = nullptr;
    std::int32_t BackdropPicture = 0;
    std::int32_t PaletteBase = -1;
    TLayer* UndoButton = nullptr;
    TLayer* RedoButton = nullptr;
};

// How a button of the buttons table is drawn and hit, by the id it carries.
struct ButtonLook {
    std::uint32_t Flags; // lfButton and the rest
    std::int32_t Mode;
};
ButtonLook ButtonLookFor(std::int32_t id);

// Reads one layout table into its list by kind. False, with nothing added,
// when the resource is missing or empty.
bool LoadLayout(std::string_view resourceName, LayoutKind kind, LayoutTargets& targets);

// Handles every record of a table's inflated, still scrambled bytes.
void ReadLayoutRecords(std::span<const std::uint8_t> scrambled, LayoutKind kind,
                       LayoutTargets& targets);

// The plain text of a table: the stored bytes inflated and unscrambled.
std::string LayoutText(std::string_view resourceName);

} // namespace pomarelle
