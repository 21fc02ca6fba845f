/*
 * Empties Qt's stack of override cursors on construction and rebuilds it on destruction.
 */
#include "platform/qt/OverrideCursorPause.h"

#include <QGuiApplication>

namespace pomarelle {

OverrideCursorPause::OverrideCursorPause() {
    while (const QCursor* cursor = QGuiApplication::overrideCursor()) {
        // Copied first, because restoring pops the entry the pointer refers to.
        saved_.push_back(*cursor);
        QGuiApplication::restoreOverrideCursor();
    }
}

OverrideCursorPause::~OverrideCursorPause() {
    // The top was saved first, so it goes back last.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
        QGuiApplication::setOverrideCursor(*it);
    }
}

} // namespace pomarelle
