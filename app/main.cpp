// The program entry: the application object, the Qt ports, the play window.

#include <cstdlib>
#include <iostream>
#include <malloc.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPalette>
#include <QSettings>
#include <QTimer>

#include "app/ProgramIcon.h"
#include "app/StartOptions.h"

#include "engine/DataResources.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/XdgFolders.h"
#include "platform/qt/ErrorReportingApplication.h"
#include "platform/qt/ErrorText.h"
#include "platform/qt/JsonSettingsStore.h"
#include "platform/qt/LazyPrinter.h"
#include "platform/qt/LazySound.h"
#include "platform/qt/PlayAccessible.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtFormWindow.h"
#include "platform/qt/QtHint.h"
#include "platform/qt/QtMessages.h"
#include "platform/qt/QtScreen.h"
#include "platform/qt/QtSideWindows.h"
#include "platform/qt/QtTexts.h"
#include "play/Autosave.h"
#include "play/FullScreenAccessibleView.h"
#include "play/FullScreenHost.h"
#include "play/MainForm.h"
#include "play/StageAhead.h"
#include "side/LanguageChoice.h"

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
    QApplication::setWindowIcon(ProgramIcon());
    // Qt's file dialog keeps the folders visited and its layout through
    // QSettings; that file goes into the toy's own folder, beside its
    // settings, instead of a QtProject.conf shared with every Qt program.
    const QString ownFolder = QString::fromStdString(ConfigFolder());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ownFolder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ownFolder);
}

// Every port the play window's logic takes, made once for the whole run.
struct Ports {
    QtScreen Screen;
    QtMessages Messages;
    LazySound Sound;
    LazyPrinter Printer;
    QtDesktop Desktop;
    PosixFileSystem FileSystem;
    JsonSettingsStore Settings{JsonSettingsStore::DefaultFileName()};
};

// Makes the play window and its form, shows it and runs the loop until the
// window closes. The form is made after its window: it takes the window's ports.
// A document named on the command line is opened once the loop runs, where
// the Open button's work runs too: its messages show over the window, and an
// error that escapes is reported as any other. Without a document, the
// autosave brings back the pictures of a run that was cut short (or of any
// last run, with --continue); a clean close keeps them and ends the run.
int RunPlayWindow(Ports& ports, TStageAhead& stageAhead, const StartOptions& options) {
    // The parent's two settings, read before the window is made: full screen
    // decides the scale the stage is built at.
    TSettings parent;
    LoadSettings(parent, ports.Settings, ports.FileSystem);
    const bool fullScreen = options.FullScreen || parent.stnFullScreen;
    const bool lock = options.Lock || parent.stnLock;

    QtFormWindow window;
    QtHint hint(&window);
    QtDialogs dialogs(ports.Printer, &window);
    QtSideWindows sideWindows(window, ports.Messages, ports.Desktop, ports.FileSystem,
                              ports.Settings);
    const std::int32_t screenWidth = ports.Screen.Width();
    const std::int32_t screenHeight = ports.Screen.Height();
    std::optional<TFullScreenHost> wholeScreen;
    if (fullScreen) {
        wholeScreen.emplace(window, screenWidth, screenHeight);
    }
    IWindow& formWindow = wholeScreen ? static_cast<IWindow&>(*wholeScreen) : window;
    const double scale = fullScreen ? ComputeFillScale(screenWidth, screenHeight)
                                    : ComputeScale(screenWidth, screenHeight);
    auto form = std::make_unique<TMainForm>(PlayPorts{formWindow, ports.Screen, window.Timer(),
                                                      hint, ports.Sound, ports.Messages, dialogs,
                                                      ports.Printer, ports.Settings, ports.Desktop,
                                                      ports.FileSystem, sideWindows},
                                            scale, stageAhead.Take(scale, ports.Messages));
    sideWindows.SetSettings(form->Settings()); // the Settings window edits the play form's own

    const std::optional<std::string>& document = options.Document;
    TAutosave autosave(form->Stage(), StateFolder());
    if (!document && (options.Continue || autosave.LastRunUnfinished())) {
        autosave.Restore();
    } else if (document && autosave.LastRunUnfinished()) {
        autosave.KeepUnrestored();
    }
    form->KeepWith(autosave);
    if (lock) {
        form->Lock();
    }

    std::optional<TFullScreenAccessibleView> wholeScreenView;
    if (wholeScreen) {
        wholeScreenView.emplace(*wholeScreen, form->Accessibility());
    }
    PlayAccessibilityBridge accessibility(
        window, wholeScreenView ? static_cast<const IAccessibleView&>(*wholeScreenView)
                                : form->Accessibility());
    form->SetAccessibilityListener(&accessibility);
    if (wholeScreen) {
        wholeScreen->Host(*form);
        window.Host(*wholeScreen);
        window.showFullScreen();
    } else {
        window.Host(*form);
        window.show();
    }
    // Once the window is on the screen, what start-up used for a while, on
    // this thread and the stage's worker, goes back to the system instead of
    // staying in the heaps, and so do the pages of the program's file that
    // its pictures were read from. The run's marker, too, is written then.
    QTimer::singleShot(0, &window, [&autosave] {
        autosave.BeginRun();
        ReleaseDataResourcePages(DataResourceFileBlock());
        malloc_trim(0);
    });
    if (document) {
        QTimer::singleShot(0, &window, [&form, &document] { form->OpenSceneAtStart(*document); });
    }
    const int result = QApplication::exec();
    hint.Hide();
    autosave.EndRun();
    return result;
}

} // namespace

int main(int argc, char** argv) {
    // The command line is the toy's own: Qt is given the program's name only,
    // so that --help and a wrong option answer without a display.
    const StartOptions options =
        ReadStartOptions(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (options.What == StartOptions::Action::Print) {
        std::cout << options.Text << std::flush;
        return std::cout ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (options.What == StartOptions::Action::Wrong) {
        std::cerr << options.Text;
        return kExitUsage;
    }
    int qtArgc = argc > 0 ? 1 : 0;
    // Pictures come and go in large blocks (a fruit switch reloads one, an
    // export makes one); a fixed threshold keeps every such block in its own
    // mapping that goes back to the system when freed, instead of letting the
    // heap grow around them.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // Two heaps at most. The stage's worker gets one of its own, since
    // sharing the main one made the toolkit's start wait on its lock some
    // ten times; the toolkit's later threads share those two rather than
    // each keeping another for the rest of the run.
    mallopt(M_ARENA_MAX, 2);
    KeepOpenGlUnloaded();
    // The stage is built while Qt starts; it outlives the play window.
    TStageAhead stageAhead;
    stageAhead.Start();
    ErrorReportingApplication application(qtArgc, argv);
    SetUpApplication(application);
    Ports ports;
    // The language is chosen once, before anything shows a text.
    const QtTexts texts(ChooseLanguage(options.Language, ReadLanguageSetting(ports.Settings),
                                       QtTexts::DesktopLanguages()),
                        QtTexts::CatalogueFolders());
    UseTexts(&texts);
    if (const char* pdf = std::getenv("POMARELLE_PRINT_TO_PDF"); pdf && *pdf) {
        ports.Printer.PrintToPdf(pdf); // tests print to a file instead of a queue
    }
    return RunPlayWindow(ports, stageAhead, options);
}
