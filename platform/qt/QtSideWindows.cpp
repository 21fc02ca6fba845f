/*
 * Runs each side window as locals of one blocking call: the form is declared after the window
 * whose ports it holds, so it is destroyed before it.
 */
#include "platform/qt/QtSideWindows.h"

#include "platform/qt/OverrideCursorPause.h"
#include "platform/qt/QtSideWindow.h"
#include "side/AboutForm.h"
#include "side/SettingsForm.h"

namespace pomarelle {

Rect QtSideWindows::OwnerRect() const {
    const QRect at = owner_.geometry();
    // QRect's right() is left + width - 1, while this gives the edge past the last pixel: left 100
    // and width 800 make 900, not 899.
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
