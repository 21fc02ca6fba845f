/*
 * Feeds command lines straight to RunCli and checks how they are judged, with both output streams
 * caught in strings. Three outcomes are kept apart: status 2 for a line that is wrong in itself, 1
 * for a well-formed line whose file can't be opened, and 0 for help and version. Wrong lines have
 * to leave the normal output empty and point to --help on the error stream.
 */
#include "CliFixture.h"

namespace pomarelle::testing {
namespace {

TEST(CliUsage, WrongCommandLinesExitTwoAndSayWhy) {
    // Says is a fragment of the expected message, not all of it. The files named need no content
    // or existence, as each line is refused with status 2 for its form alone. The fruit number is
    // probed just outside its range, with 0 and 11 for 1 to 10.
    const struct {
        std::vector<std::string> Args;
        const char* Says;
    } cases[] = {
        {{}, "no command"},
        {{"paint"}, "unknown command 'paint'"},
        {{"export", "a.vmq", "b.bmp"}, "needs --fruit"},
        {{"export", "a.vmq", "--fruit", "0", "b.bmp"}, "--fruit must be a number from 1 to 10"},
        {{"export", "a.vmq", "--fruit", "11", "b.bmp"}, "not '11'"},
        {{"export", "a.vmq", "--fruit", "3x", "b.bmp"}, "not '3x'"},
        {{"export", "a.vmq", "b.bmp", "--fruit"}, "--fruit needs a value"},
        {{"export", "a.vmq", "--fruit", "3"}, "a scene document and a picture file"},
        {{"export", "a.vmq", "--fruit", "3", "--fruit", "4", "b.bmp"}, "given twice"},
        {{"export", "a.vmq", "--fruit", "3", "b.bmp", "--screen", "800"}, "WIDTHxHEIGHT"},
        {{"export", "a.vmq", "--fruit", "3", "b.bmp", "--screen", "800x"}, "screen height"},
        {{"export", "a.vmq", "--fruit", "3", "b.bmp", "--screen", "10x10"}, "screen width"},
        {{"export", "a.vmq", "--fruit", "3", "b.bmp", "--colour"}, "unknown option --colour"},
        {{"info"}, "one scene document"},
        {{"info", "a.vmq", "b.vmq"}, "one scene document"},
        {{"info", "a.vmq", "--json=yes"}, "--json takes no value"},
        {{"check", "a.vmq", "--json"}, "unknown option --json"},
        {{"resources", "extra"}, "no operands"},
        {{"resources", "--extract"}, "--extract needs a value"},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const std::string& a : c.Args) {
            line += a + " ";
        }
        // The cases have no names, so a failure is reported with the command line that led to it.
        SCOPED_TRACE(line);
        std::ostringstream out, err;
        EXPECT_EQ(cli::RunCli(c.Args, out, err), 2);
        // A script that reads the normal output must not take an error message for a result.
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find(c.Says), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("--help"), std::string::npos);
    }
}

TEST(CliUsage, HelpIsShownOnRequest) {
    // The last line lacks everything export requires, yet status 0 is expected: a request for help
    // counts before the missing options do.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"help"}, {"--help"}, {"-h"}, {"export", "--help"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(cli::RunCli(args, out, err), 0);
        EXPECT_EQ(out.str(), cli::HelpText());
        EXPECT_EQ(err.str(), "");
    }
    for (const char* command : {"export", "info", "check", "resources", "--fruit-only", "--screen",
                                "--json", "--extract"}) {
        EXPECT_NE(cli::HelpText().find(command), std::string::npos) << command;
    }
}

TEST(CliUsage, VersionComesFromTheBuild) {
    // Also after a command and its operand, --version is answered alone; check reports nothing
    // about a.vmq.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--version"}, {"check", "a.vmq", "--version"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(cli::RunCli(args, out, err), 0);
        EXPECT_EQ(out.str(), std::string("pomarelle-cli ") + POMARELLE_VERSION + "\n");
        EXPECT_EQ(err.str(), "");
    }
    // After "--" it is a file name like any other.
    std::ostringstream out, err;
    // Status 1 tells the cases apart: taken as the option it would give 0, and as an unknown
    // option 2.
    EXPECT_EQ(cli::RunCli(std::vector<std::string>{"check", "--", "--version"}, out, err), 1);
}

TEST(CliUsage, OperandsMayFollowTheEndOfOptions) {
    // "--" lets a file whose name starts with a dash through as an operand.
    std::ostringstream out, err;
    // Reaching the attempt to open the file shows that the name got past the option parser; the
    // message has to repeat it with its dashes.
    EXPECT_EQ(cli::RunCli(std::vector<std::string>{"check", "--", "--no-such-file"}, out, err), 1);
    EXPECT_NE(err.str().find("--no-such-file: can't open the file"), std::string::npos)
        << err.str();
}

} // namespace
} // namespace pomarelle::testing
