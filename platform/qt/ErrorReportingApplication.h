#pragma once

#include <QApplication>

#include "platform/Messages.h"
#include "platform/qt/QtMessages.h"

namespace pomarelle {

// The application object with the general error report: an exception that
// escapes an event handler ends that handler only; its text is shown in a
// modal message box and the program carries on.
class ErrorReportingApplication : public QApplication {
    Q_OBJECT
public:
    ErrorReportingApplication(int& argc, char** argv);

    // Where reports go: modal message boxes unless told otherwise.
    void ReportErrorsTo(IMessages& messages) { reports_ = &messages; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    QtMessages messageBoxes_;
    IMessages* reports_ = &messageBoxes_;
};

} // namespace pomarelle
