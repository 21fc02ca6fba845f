#pragma once

namespace pomarelle {

// Finds the entry function of one of the program's modules: the module
// beside the program (a build tree), then in the program's library folder
// (an installation). Null when the module is missing or has no such entry.
// A module is never unloaded: Qt keeps threads and plugins of its own that
// a module brought in for the rest of the run.
void* FindModuleEntry(const char* fileName, const char* entry);

} // namespace pomarelle
