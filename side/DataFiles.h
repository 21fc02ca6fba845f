#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Desktop.h"

namespace pomarelle {

// Where a file that the program keeps apart from itself (the help, the
// spoken names of other languages) lies: beside the program (a build tree)
// or in the installed data folder next to the program's folder; none when
// neither holds it. `relative` names it below those folders, "quimbly/contents.htm".
std::optional<std::string> FindDataFile(const IFileSystem& files, std::string_view relative);

} // namespace pomarelle
