#include "PrivateXServer.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace pomarelle::testing {

namespace {

constexpr const char* kSocketFolder = "/tmp/.X11-unix";
constexpr int kAttempts = 8;
// Generous for a loaded two-core machine; a healthy server answers in well
// under a second.
constexpr auto kStartLimit = std::chrono::seconds(30);
constexpr auto kStopLimit = std::chrono::seconds(5);

std::string LockPath(int number) {
    return "/tmp/.X" + std::to_string(number) + "-lock";
}
std::string SocketPath(int number) {
    return std::string(kSocketFolder) + "/X" + std::to_string(number);
}

// The server makes the socket folder itself when it is missing, but several
// servers starting at once on a fresh machine race for it and the losers
// fail. Made here first (mode 1777, as the servers would), that race is gone;
// an existing folder is left as it is.
bool EnsureSocketFolder(std::string& failure) {
    if (::mkdir(kSocketFolder, 01777) == 0) {
        ::chmod(kSocketFolder, 01777); // the umask narrowed what mkdir made
        return true;
    }
    struct stat st {};
    if (errno == EEXIST && ::stat(kSocketFolder, &st) == 0 && S_ISDIR(st.st_mode)) {
        return true;
    }
    failure = std::string("cannot make ") + kSocketFolder + ": " + std::strerror(errno);
    return false;
}

// The process id a display's lock file names, or -1.
pid_t LockOwner(int number) {
    std::ifstream in(LockPath(number));
    long pid = -1;
    if (in >> pid) {
        return static_cast<pid_t>(pid);
    }
    return -1;
}

enum class Answer { None, FromProcess, FromAnother };

// Who answers a client connecting to the display as any client would
// (abstract socket first, which a server in another mount namespace may
// hold): process pid, another one, or nobody yet.
Answer WhoAnswers(const std::string& display, pid_t pid) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    Answer answer = Answer::None;
    if (xcb_connection_has_error(connection) == 0) {
        ucred peer{};
        socklen_t size = sizeof peer;
        const bool known = ::getsockopt(xcb_get_file_descriptor(connection), SOL_SOCKET,
                                        SO_PEERCRED, &peer, &size) == 0;
        answer = known && peer.pid == pid ? Answer::FromProcess : Answer::FromAnother;
    }
    xcb_disconnect(connection);
    return answer;
}

// Waits up to limit for pid to end; whether it did.
bool Reap(pid_t pid, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (true) {
        const pid_t done = ::waitpid(pid, nullptr, WNOHANG);
        if (done == pid || (done < 0 && errno == ECHILD)) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// In the forked child: a clean signal state, the output to the log, death
// with the parent, then the server.
[[noreturn]] void ExecServer(pid_t parent, const std::string& display, const std::string& screen,
                             int logFd) {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) {
        _exit(126); // the parent died before the line above took effect
    }
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGUSR1}) {
        ::signal(sig, SIG_DFL);
    }
    const int null = ::open("/dev/null", O_RDWR);
    const int out = logFd >= 0 ? logFd : null;
    ::dup2(null, 0);
    ::dup2(out, 1);
    ::dup2(out, 2);
    ::execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
             "-noreset", static_cast<char*>(nullptr));
    _exit(127);
}

} // namespace

PrivateXServer::PrivateXServer(const std::string& screen, int logFd) {
    if (!EnsureSocketFolder(failure_)) {
        return;
    }
    // Numbers far above the ones desktops and -displayfd pick, drawn at
    // random so that servers started side by side rarely meet.
    std::mt19937 random(std::random_device{}() ^ static_cast<unsigned>(::getpid()));
    std::uniform_int_distribution<int> numbers(100, 32000);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int number = numbers(random);
        if (::access(LockPath(number).c_str(), F_OK) == 0 ||
            ::access(SocketPath(number).c_str(), F_OK) == 0) {
            continue;
        }
        if (TryDisplay(number, screen, logFd)) {
            return;
        }
    }
}

PrivateXServer::~PrivateXServer() {
    Stop();
}

bool PrivateXServer::TryDisplay(int number, const std::string& screen, int logFd) {
    const std::string display = ":" + std::to_string(number);
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) {
        failure_ = std::string("fork: ") + std::strerror(errno);
        return false;
    }
    if (child == 0) {
        ExecServer(parent, display, screen, logFd);
    }
    const auto end = std::chrono::steady_clock::now() + kStartLimit;
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) {
            // Another server holds the number (lock file or socket), or
            // Xvfb is missing (status 127).
            failure_ = "the server for " + display + " ended with status " +
                       std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status));
            return false;
        }
        if (LockOwner(number) == child) {
            const Answer answer = WhoAnswers(display, child);
            if (answer == Answer::FromProcess) {
                pid_ = child;
                display_ = display;
                failure_.clear();
                return true;
            }
            if (answer == Answer::FromAnother) {
                break;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    pid_ = child;
    display_ = display;
    Stop();
    failure_ = "the server for " + display + " did not answer, or another one did";
    return false;
}

void PrivateXServer::Stop() {
    if (pid_ <= 0) {
        return;
    }
    // SIGTERM lets the server remove its lock file and socket itself.
    ::kill(pid_, SIGTERM);
    if (!Reap(pid_, kStopLimit)) {
        ::kill(pid_, SIGKILL);
        Reap(pid_, kStopLimit);
        const int number = std::stoi(display_.substr(1));
        if (LockOwner(number) == pid_) {
            ::unlink(LockPath(number).c_str());
            ::unlink(SocketPath(number).c_str());
        }
    }
    pid_ = -1;
    display_.clear();
}

} // namespace pomarelle::testing
