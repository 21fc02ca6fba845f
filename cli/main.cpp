/*
 * Passes the arguments after the program name to RunCli and exits with its status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const int status = pomarelle::cli::RunCli(args, std::cout, std::cerr);
    // Flushing before the test lets output that could not be written, as on a full disk, turn into
    // a failure status.
    std::cout.flush();
    return std::cout.good() ? status : pomarelle::cli::kExitFailure;
}
