/*
 * Starts the built program as a separate process and checks what a script would see: its exit
 * status and the text on its two output streams. Spawn sends both streams into files, waits for
 * the child and returns the result as a CliRun. The last test exports one picture through the
 * child and one through the fixture's Run, and wants the same bytes from both.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "CliFixture.h"

extern char** environ;

namespace pomarelle::testing {
namespace {

// The built program run as a script would run it.
class CliProcess : public CliFixture {
protected:
    CliRun Spawn(const std::vector<std::string>& args) {
        std::vector<std::string> all = {POMARELLE_CLI_PROGRAM};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        // The pointers lead into the strings held by all, so that vector has to be complete before
        // this loop; adding to it later could move the strings and leave argv dangling.
        for (std::string& a : all) {
            argv.push_back(a.data());
        }
        // The child finds the end of its arguments by this null pointer.
        argv.push_back(nullptr);
        const std::string outFile = File("stdout"), errFile = File("stderr");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Truncating matters because a test may call Spawn several times with the same two files;
        // a shorter output would otherwise keep the tail of the one before.
        posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The error comes back as the return value. No child exists then, so this path has to
        // leave before waitpid.
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << argv[0];
            return {-1, {}, {}};
        }
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << "the program did not exit by itself";
        const auto out = ReadBytes(outFile), err = ReadBytes(errFile);
        // The exit code has a meaning only after a normal exit. A child ended by a signal gives
        // -1, which no test expects.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                {out.begin(), out.end()},
                {err.begin(), err.end()}};
    }
};

TEST_F(CliProcess, ExitStatusesReachTheShell) {
    const std::string scene = MakeScene();
    WriteBytes(File("random.vmq"), std::vector<std::uint8_t>(64, 0xa7));

    const CliRun help = Spawn({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_EQ(help.Out, cli::HelpText());

    const CliRun usage = Spawn({"export", scene});
    EXPECT_EQ(usage.Status, 2);
    EXPECT_NE(usage.Err.find("pomarelle-cli: "), std::string::npos);

    EXPECT_EQ(Spawn({"check", scene}).Out, "ok\n");
    const CliRun damaged = Spawn({"check", File("random.vmq")});
    EXPECT_EQ(damaged.Status, 1);
    EXPECT_NE(damaged.Err.find("data error"), std::string::npos);
}

TEST_F(CliProcess, ExportsTheSamePictureAsTheCommandFunction) {
    const std::string scene = MakeScene();
    const CliRun run =
        Spawn({"export", scene, "--fruit", "3", "--screen", "800x600", File("p.bmp")});
    ASSERT_EQ(run.Status, 0) << run.Err;
    ASSERT_EQ(Run({"export", scene, "--fruit", "3", "--screen", "800x600", File("f.bmp")}).Status,
              0);
    EXPECT_EQ(BmpSize(ReadBytes(File("p.bmp"))), (Point{464, 528}));
    EXPECT_TRUE(ReadBytes(File("p.bmp")) == ReadBytes(File("f.bmp")));
}

} // namespace
} // namespace pomarelle::testing
