/*
 * Starts real X servers through PrivateXServer and checks them from outside, by process state,
 * lock file and the process at the far end of a client connection. One test runs several side by
 * side and stops one; the other kills the process that started a server and watches the server
 * disappear. Xvfb has to be installed for them to pass.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <memory>
#include <set>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

#include "PrivateXServer.h"

namespace pomarelle::testing {
namespace {

// Running, that is neither gone nor a zombie waiting for its parent.
bool Alive(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The state letter follows the command name, which is in parentheses and may itself contain
    // spaces or a closing one, hence the search from the end. In "4711 (Xvfb) S 1" the last
    // parenthesis is at 10 and the state at 12. For a vanished process the line stays empty and
    // the result is false.
    const auto close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

// Needs a display such as ":123", giving "/tmp/.X123-lock"; an empty one makes substr throw.
std::string LockOf(const std::string& display) {
    return "/tmp/.X" + display.substr(1) + "-lock";
}

// The process a client reaches on the display, or -1.
pid_t PeerOf(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    ucred peer{};
    socklen_t size = sizeof peer;
    pid_t pid = -1;
    if (xcb_connection_has_error(connection) == 0 &&
        ::getsockopt(xcb_get_file_descriptor(connection), SOL_SOCKET, SO_PEERCRED, &peer, &size) ==
            0) {
        pid = peer.pid;
    }
    xcb_disconnect(connection);
    return pid;
}

// Polls instead of waiting on the process, since the server is a grandchild here and waitpid works
// only for direct children.
bool GoneWithin(pid_t pid, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (Alive(pid) && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return !Alive(pid);
}

TEST(PrivateXServer, SeveralAtOnceEachAnswerOnTheirOwnDisplay) {
    std::vector<std::unique_ptr<PrivateXServer>> servers;
    std::set<std::string> displays;
    for (int i = 0; i < 4; ++i) {
        servers.push_back(std::make_unique<PrivateXServer>("320x200x24"));
        ASSERT_TRUE(servers.back()->Started()) << servers.back()->Failure();
        displays.insert(servers.back()->Display());
    }
    EXPECT_EQ(displays.size(), servers.size());
    for (const auto& server : servers) {
        EXPECT_EQ(PeerOf(server->Display()), server->Pid()) << server->Display();
    }
    const pid_t first = servers[0]->Pid();
    // Pid and lock path are taken before Stop, which resets both the pid and the display name.
    const std::string lock = LockOf(servers[0]->Display());
    servers[0]->Stop();
    EXPECT_FALSE(Alive(first));
    EXPECT_NE(::access(lock.c_str(), F_OK), 0) << lock;
}

// A starter that dies without ending its server (a crash, SIGKILL from a
// timeout) takes the server with it, lock file and all.
TEST(PrivateXServer, EndsWhenItsStarterDiesWithoutCleaningUp) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t starter = ::fork();
    ASSERT_GE(starter, 0);
    if (starter == 0) {
        ::close(fds[0]);
        auto* server = new PrivateXServer("320x200x24"); // never ended on purpose
        const pid_t pid = server->Started() ? server->Pid() : -1;
        const int number = server->Started() ? std::stoi(server->Display().substr(1)) : -1;
        (void)!::write(fds[1], &pid, sizeof pid);
        (void)!::write(fds[1], &number, sizeof number);
        ::pause();
        // Leaves without running the destructors or exit handlers inherited from the test runner.
        _exit(0);
    }
    ::close(fds[1]);
    pid_t server = -1;
    int number = -1;
    // Blocks until the starter has reported. If it dies first, the read returns 0 because this
    // process has closed its own write end, and the test fails instead of hanging.
    ASSERT_EQ(::read(fds[0], &server, sizeof server), ssize_t(sizeof server));
    ASSERT_EQ(::read(fds[0], &number, sizeof number), ssize_t(sizeof number));
    ::close(fds[0]);
    ASSERT_GT(server, 0);
    ::kill(starter, SIGKILL);
    ::waitpid(starter, nullptr, 0);
    EXPECT_TRUE(GoneWithin(server, std::chrono::seconds(10)));
    // Checked after the server has gone, because the server removes the lock itself on SIGTERM;
    // the killed starter never reaches Stop.
    EXPECT_NE(::access(LockOf(":" + std::to_string(number)).c_str(), F_OK), 0);
}

} // namespace
} // namespace pomarelle::testing
