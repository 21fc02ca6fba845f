#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "cli/CommandLine.h"

namespace pomarelle::cli {

// The companion's commands. Each takes the arguments after its name, writes
// its result to out and its complaints to err, and returns the exit status;
// a wrong command line throws UsageError.
int RunExport(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunInfo(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunCheck(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunResources(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunSettings(std::span<const std::string> args, std::ostream& out, std::ostream& err);

// The whole program: the arguments after the program's name. Never throws.
int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err);

// The help text of --help.
std::string_view HelpText();

// The line of --version: the program's name and the project's version.
std::string VersionText();

// Writes "pomarelle-cli: <text>" to err and gives kExitFailure.
int ReportFailure(std::ostream& err, std::string_view text);

} // namespace pomarelle::cli
