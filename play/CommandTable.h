#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/FormEvents.h"
#include "side/PointerTracker.h"

namespace pomarelle {

// Ids carried by buttons. The fruit buttons carry the fruit's own id, 1 to 10.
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
    cmDragWindow = kDragWindowId,
};

// Ids carried by the palette's templates, one per face part.
enum PartId : std::int32_t {
    ptBowTie = 41,
    ptEar = 42,
    ptEye = 43,
    ptEyebrow = 44,
    ptHat = 45,
    ptMustache = 46,
    ptPocket = 47,
    ptWalkingStick = 48,
    ptWatch = 49,
    ptNose = 50,
    ptMouth = 51,
};
inline constexpr std::int32_t kFirstPartId = ptBowTie;
inline constexpr std::int32_t kLastPartId = ptMouth;

// The hint shown when the pointer rests on a layer of that id, with the
// command's shortcut after it; empty for none.
std::string HintText(std::int32_t id);
// The sound resource played then; empty for none.
std::string SoundName(std::int32_t id);

// The command that a key press runs in the play window, or none. The
// desktop's own close key is named in the hint only and runs nothing here.
std::optional<std::int32_t> CommandForKey(std::int32_t key, KeyShift shift);

} // namespace pomarelle
