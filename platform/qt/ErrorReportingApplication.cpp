#include "platform/qt/ErrorReportingApplication.h"

#include <exception>

#include "platform/qt/ErrorText.h"

namespace pomarelle {

ErrorReportingApplication::ErrorReportingApplication(int& argc, char** argv)
    : QApplication(argc, argv) {}

bool ErrorReportingApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        // Qt itself is not exception safe: the exception must stop here.
        reports_->ShowMessage(ErrorReportText(error.what()), kApplicationTitle, MessageIcon::Error);
    }
    return false;
}

} // namespace pomarelle
