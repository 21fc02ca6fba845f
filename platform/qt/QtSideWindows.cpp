#include "platform/qt/QtSideWindows.h"

#include <vector>

#include <QCursor>
#include <QGuiApplication>

#include "platform/qt/QtSideWindow.h"
#include "side/AboutForm.h"
#include "side/SettingsForm.h"

namespace pomarelle {

namespace {

// The main window may hold a program-wide pointer shape (the hand over the
// button that opened the side window); it would hide every pointer shape of
// the side window, so it is taken off while the side window runs and put
// back, in order, afterwards.
class OverrideCursorPause {
public:
    OverrideCursorPause() {
        while (const QCursor* cursor = QGuiApplication::overrideCursor()) {
            saved_.push_back(*cursor);
            QGuiApplication::restoreOverrideCursor();
        }
    }
    ~OverrideCursorPause() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            QGuiApplication::setOverrideCursor(*it);
        }
    }
    OverrideCursorPause(const OverrideCursorPause&) = delete;
    OverrideCursorPause& operator=(const OverrideCursorPause&) = delete;

private:
    std::vector<QCursor> saved_;
};

} // namespace

Rect QtSideWindows::OwnerRect() const {
    const QRect at = owner_.geometry();
    return Rect{at.left(), at.top(), at.left() + at.width(), at.top() + at.height()};
}

void QtSideWindows::Run(QtSideWindow& window, TSideForm& form) {
    window.Host(form);
    window.exec();
}

void QtSideWindows::ShowAbout() {
    const OverrideCursorPause pause; // outlives the window, which clears its own shape first
    QtSideWindow window(&owner_);
    TfrmAbout form(AboutPorts{window, window.Timer(), messages_, desktop_, files_}, OwnerRect());
    Run(window, form);
}

void QtSideWindows::ShowSettings() {
    if (settings_ == nullptr) {
        return;
    }
    const OverrideCursorPause pause;
    QtSideWindow window(&owner_);
    TfrmSettings form(SettingsPorts{window, window.Timer(), messages_, store_}, *settings_,
                      OwnerRect());
    Run(window, form);
}

} // namespace pomarelle
