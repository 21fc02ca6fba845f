#pragma once

#include <cstdint>
#include <exception>
#include <memory>

#include "platform/web/WebCanvasWindow.h"
#include "platform/web/WebDesktop.h"
#include "platform/web/WebDialogs.h"
#include "platform/web/WebFileSystem.h"
#include "platform/web/WebHint.h"
#include "platform/web/WebMessages.h"
#include "platform/web/WebPrinter.h"
#include "platform/web/WebScreen.h"
#include "platform/web/WebSettingsStore.h"
#include "platform/web/WebSideWindows.h"
#include "platform/web/WebSound.h"
#include "play/Autosave.h"
#include "play/MainForm.h"

namespace pomarelle {

// The whole page: every port over the browser and the play form on them.
// The page's script calls in through the functions of WebEntry.cpp, which
// come here; an error that escapes a call is shown as the desktop toy's
// general error report.
class WebPage {
public:
    WebPage();
    ~WebPage();

    TMainForm& Form() { return *form_; }
    WebCanvasWindow& Window() { return window_; }
    WebDialogs& Dialogs() { return dialogs_; }
    WebSideWindows& SideWindows() { return sideWindows_; }

    // Runs one call from the page, reporting what escapes it.
    template <class Work> void Run(Work&& work) {
        try {
            work();
        } catch (const std::exception& error) {
            ReportError(error);
        }
    }

private:
    void ReportError(const std::exception& error);

    WebCanvasWindow window_;
    WebScreen screen_;
    WebHint hint_{window_};
    WebSound sound_;
    WebMessages messages_;
    WebDialogs dialogs_;
    WebPrinter printer_;
    WebSettingsStore store_;
    WebDesktop desktop_;
    WebFileSystem files_;
    WebSideWindows sideWindows_{store_};
    std::unique_ptr<TMainForm> form_;
    std::unique_ptr<TAutosave> autosave_;
};

} // namespace pomarelle
