#include "platform/web/WebPage.h"

#include "platform/posix/XdgFolders.h"
#include "platform/qt/ErrorText.h"

namespace pomarelle {

WebPage::WebPage() {
    form_ = std::make_unique<TMainForm>(PlayPorts{window_, screen_, window_.Timer(), hint_, sound_,
                                                  messages_, dialogs_, printer_, store_, desktop_,
                                                  files_, sideWindows_});
    sideWindows_.SetSettings(form_->Settings());
    // A page has no clean close (its tab just goes), so the last pictures
    // always come back, and every change is kept in the browser's storage.
    autosave_ = std::make_unique<TAutosave>(form_->Stage(), StateFolder());
    autosave_->Restore();
    autosave_->BeginRun();
    form_->KeepWith(*autosave_);
    window_.Host(form_.get());
    form_->FormShow();
}

WebPage::~WebPage() {
    window_.Host(nullptr);
}

void WebPage::ReportError(const std::exception& error) {
    messages_.ShowMessage(ErrorReportText(error.what()), kApplicationTitle, MessageIcon::Error);
}

} // namespace pomarelle
