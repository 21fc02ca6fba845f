// The program entry: the application object, the Qt ports, the play window.

#include <cstdlib>
#include <malloc.h>
#include <memory>

#include <QPalette>

#include "platform/posix/PosixFileSystem.h"
#include "platform/qt/ErrorReportingApplication.h"
#include "platform/qt/ErrorText.h"
#include "platform/qt/JsonSettingsStore.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtFormWindow.h"
#include "platform/qt/QtHint.h"
#include "platform/qt/QtMessages.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtScreen.h"
#include "platform/qt/QtSideWindows.h"
#include "platform/qt/LazySound.h"
#include "play/MainForm.h"

namespace {

using namespace pomarelle;

// The toy draws in software: keep Qt's OpenGL support unloaded, which saves
// tens of megabytes. Must run before the application object exists.
void KeepOpenGlUnloaded() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, false);
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION")) {
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    }
}

void SetUpApplication(QApplication& application) {
    QApplication::setApplicationName(QStringLiteral("pomarelle"));
    QApplication::setApplicationDisplayName(QString::fromLatin1(kApplicationTitle));
    QPalette colours = QApplication::palette();
    colours.setColor(QPalette::ToolTipBase, kHintColour);
    colours.setColor(QPalette::ToolTipText, Qt::black);
    QApplication::setPalette(colours);
    application.setQuitOnLastWindowClosed(true);
}

// Every port the play window's logic takes, made once for the whole run.
struct Ports {
    QtScreen Screen;
    QtMessages Messages;
    LazySound Sound;
    QtPrinter Printer;
    QtDesktop Desktop;
    PosixFileSystem FileSystem;
    JsonSettingsStore Settings{JsonSettingsStore::DefaultFileName()};
};

// Makes the play window and its form, shows it and runs the loop until the
// window closes. The form is made after its window: it takes the window's ports.
int RunPlayWindow(Ports& ports) {
    QtFormWindow window;
    QtHint hint(&window);
    QtDialogs dialogs(ports.Printer, &window);
    QtSideWindows sideWindows(window, ports.Messages, ports.Desktop, ports.Settings);
    auto form = std::make_unique<TMainForm>(
        PlayPorts{window, ports.Screen, window.Timer(), hint, ports.Sound, ports.Messages, dialogs,
                  ports.Printer, ports.Settings, ports.Desktop, ports.FileSystem, sideWindows});
    sideWindows.SetSettings(form->Settings()); // the Settings window edits the play form's own
    window.Host(*form);
    window.show();
    const int result = QApplication::exec();
    hint.Hide();
    return result;
}

} // namespace

int main(int argc, char** argv) {
    // Pictures come and go in large blocks (a fruit switch reloads one, an
    // export makes one); a fixed threshold keeps every such block in its own
    // mapping that goes back to the system when freed, instead of letting the
    // heap grow around them.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    KeepOpenGlUnloaded();
    ErrorReportingApplication application(argc, argv);
    SetUpApplication(application);
    Ports ports;
    if (const char* pdf = std::getenv("POMARELLE_PRINT_TO_PDF"); pdf && *pdf) {
        ports.Printer.PrintToPdf(pdf); // tests print to a file instead of a queue
    }
    return RunPlayWindow(ports);
}
