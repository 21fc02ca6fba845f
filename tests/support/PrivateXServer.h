#pragma once

#include <string>
#include <sys/types.h>

namespace pomarelle::testing {

// An X server (Xvfb) of this process's own, for a test. It takes a display
// number nobody holds, and counts as started only once the display's lock
// file names its process and a connection to the display reaches that very
// process; otherwise it is ended and another number is tried. Its output goes
// to a log, never to the caller's standard output or error, and it is sent
// SIGTERM when the thread that started it dies, however that happens.
class PrivateXServer {
public:
    // screen is WIDTHxHEIGHTxDEPTH; logFd receives the server's output
    // (-1: discarded).
    explicit PrivateXServer(const std::string& screen, int logFd = -1);
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    bool Started() const { return pid_ > 0; }
    // ":N" once started.
    const std::string& Display() const { return display_; }
    pid_t Pid() const { return pid_; }
    // Why the last attempt failed.
    const std::string& Failure() const { return failure_; }

    // Ends the server and waits for it; safe to call twice.
    void Stop();

private:
    bool TryDisplay(int number, const std::string& screen, int logFd);

    pid_t pid_ = -1;
    std::string display_;
    std::string failure_;
};

} // namespace pomarelle::testing
