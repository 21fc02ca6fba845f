// A private X server for shell scripts: starts one (see PrivateXServer),
// prints its display (":N") on a line of its own and closes its standard
// output, then keeps the server until it is sent SIGTERM, SIGINT or SIGHUP
// or its parent dies, and ends it then. Run it in the background:
//   pomarelle-xserver 1024x768x24 >display-file 2>log &
// Exits 1 when no server could be started (the reason on standard error)
// or when the server ends by itself.

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PrivateXServer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: pomarelle-xserver WIDTHxHEIGHTxDEPTH\n", stderr);
        return 2;
    }
    // The death of the parent (the script) ends this process the same way a
    // SIGTERM would, so the server never outlives the script.
    const pid_t parent = ::getppid();
    sigset_t ends;
    sigemptyset(&ends);
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGCHLD}) {
        sigaddset(&ends, sig);
    }
    ::sigprocmask(SIG_BLOCK, &ends, nullptr);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) {
        return 1;
    }
    pomarelle::testing::PrivateXServer server(argv[1], STDERR_FILENO);
    if (!server.Started()) {
        std::fprintf(stderr, "no private X server: %s\n", server.Failure().c_str());
        return 1;
    }
    std::printf("%s\n", server.Display().c_str());
    std::fflush(stdout);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    while (true) {
        int sig = 0;
        sigwait(&ends, &sig);
        if (sig != SIGCHLD) {
            server.Stop();
            return 0;
        }
        // A SIGCHLD may be left from a failed attempt; only the server's end
        // counts (looked at without reaping it, which Stop does).
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(server.Pid()), &info, WEXITED | WNOHANG | WNOWAIT) ==
                0 &&
            info.si_pid == server.Pid()) {
            std::fputs("the X server ended by itself\n", stderr);
            return 1;
        }
    }
}
