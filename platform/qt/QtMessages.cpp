/*
 * Blocks in the message box's own event loop until the user dismisses it, with the cursor pause,
 * declared first, held until the box is destroyed.
 */
#include "platform/qt/QtMessages.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/qt/OverrideCursorPause.h"

namespace pomarelle {

void QtMessages::ShowMessage(const std::string& text, const std::string& caption,
                             MessageIcon icon) {
    const OverrideCursorPause pause;
    // Kinds other than Error get no icon.
    QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

} // namespace pomarelle
