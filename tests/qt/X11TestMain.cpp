// The tests of what the Qt layer does on X11 itself: they start a private X
// server of their own (Xvfb) and run on it, whatever display the caller has.

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/qt/ErrorReportingApplication.h"
#include "support/PrivateXServer.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    pomarelle::testing::PrivateXServer server("1024x768x24");
    if (!server.Started()) {
        std::printf("no private X server: %s\n", server.Failure().c_str());
        return 1;
    }
    // Qt makes a runtime folder under /tmp when none is set, and leaves it.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    setenv("DISPLAY", server.Display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("QT_XCB_GL_INTEGRATION", "none", 1);
    int result = 0;
    {
        pomarelle::ErrorReportingApplication application(argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
