/*
 * Hands addresses and local files to the desktop through QDesktopServices.
 */
#include "platform/qt/QtDesktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace pomarelle {

void QtDesktop::OpenAddress(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

bool QtDesktop::OpenDocument(const std::string& path) {
    const QString file = QString::fromStdString(path);
    if (!QFileInfo::exists(file)) {
        return false;
    }
    // Made from a local path, so characters such as # stay part of the file name.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

} // namespace pomarelle
