#pragma once

#include <string>

namespace pomarelle {

// Where a file dialog may start, given the remembered folder. Listing a
// folder of the kernel's own file systems (/proc, /sys, /dev) can hang the
// dialog, since it opens what it lists; such a folder, or one that is no
// longer a folder, gives home instead. An empty folder stays empty (the
// dialog then starts in the current folder).
std::string DialogStartFolder(const std::string& remembered, const std::string& home);

// The name a save dialog offers again: a full path whose folder may not be
// shown safely keeps only its last component.
std::string DialogStartName(const std::string& lastName);

} // namespace pomarelle
