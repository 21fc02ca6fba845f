#pragma once

#include <cstdint>
#include <string>

namespace pomarelle {

// Ids carried by buttons and palette templates.
enum CommandId : std::int32_t {
    cmClose = 11,
    cmNew = 12,
    cmSave = 14,
    cmPrint = 15,
    cmUndo = 17,
    cmRedo = 18,
    cmOpen = 19,
    cmSettings = 20,
    cmHelp = 21,
    cmAbout = 22,
    cmDragWindow = 25,
};

// The hint shown when the pointer rests on a layer of that id; empty for none.
std::string HintText(std::int32_t id);
// The sound resource played then; empty for none.
std::string SoundName(std::int32_t id);

} // namespace pomarelle
