#pragma once

#include <cstdint>

#include "play/Stage.h"

namespace pomarelle {

// What a parent's lock keeps from a child: the commands that lead into file
// dialogs, the printer, the browser or the settings window. Their buttons
// are shown dimmed and are never found by the pointer, and their keys do
// nothing.
class TParentLock {
public:
    // Whether the lock keeps the command of that id from running.
    static bool Refuses(std::int32_t id);
    // Gives each refused button a dimmed look, takes it out of the pointer's
    // reach and composes the background again.
    static void DimButtons(TStage& stage);
};

} // namespace pomarelle
