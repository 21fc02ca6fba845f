// The Qt tests share one application object, as a Qt program does.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/qt/ErrorReportingApplication.h"

int main(int argc, char** argv) {
    // gtest_discover_tests runs this binary at build time, outside the tests'
    // environment: without a display, use the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The file dialogs write their own state under the configuration folder:
    // keep it away from the user's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // Qt and the sound client make a runtime folder under /tmp when none is
    // set, and leave it there.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    ::testing::InitGoogleTest(&argc, argv);
    pomarelle::ErrorReportingApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
