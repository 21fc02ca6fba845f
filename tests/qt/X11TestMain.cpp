// The tests of what the Qt layer does on X11 itself: they start a private X
// server of their own (Xvfb) and run on it, whatever display the caller has.

#include <csignal>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "platform/qt/ErrorReportingApplication.h"

namespace {

// Starts Xvfb on a free display; its number, or empty when none could start.
std::string StartServer(pid_t& server) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return {};
    }
    server = fork();
    if (server == 0) {
        close(pipeFds[0]);
        const std::string fd = std::to_string(pipeFds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
               "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string number;
    char c = 0;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(pipeFds[0]);
    return number;
}

// Whether the server on that display takes a connection.
bool Answers(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool ok = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Servers started at the same moment by tests running side by side can
    // race for a display number and leave one that takes no connection: try
    // a new server then.
    pid_t server = -1;
    std::string display;
    for (int attempt = 0; attempt < 3 && display.empty(); ++attempt) {
        display = StartServer(server);
        if (!display.empty() && !Answers(":" + display)) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
            display.clear();
        }
    }
    if (display.empty()) {
        std::puts("Xvfb did not start: the X11 tests are skipped");
        return 0;
    }
    setenv("DISPLAY", (":" + display).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("QT_XCB_GL_INTEGRATION", "none", 1);
    int result = 0;
    {
        pomarelle::ErrorReportingApplication application(argc, argv);
        result = RUN_ALL_TESTS();
    }
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    return result;
}
