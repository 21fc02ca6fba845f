#pragma once

#include <QIcon>

namespace pomarelle {

// The built-in picture the icon is made from.
inline constexpr const char* kProgramIconResource = "iconmain";

// The program's icon for its windows, from the built-in 32 x 32 picture with
// its key colour made transparent: no image file or plugin is read at start-up.
// Null when the picture cannot be had.
QIcon ProgramIcon();

} // namespace pomarelle
