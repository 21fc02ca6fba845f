/*
 * Answers each size query afresh from Qt's primary screen, so a changed resolution or panel shows
 * in the next call.
 */
#include "platform/qt/QtScreen.h"

#include <QGuiApplication>
#include <QScreen>

namespace pomarelle {

namespace {

QRect Whole() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the default QRect is 0 by 0, so the sizes read 0.
    return screen ? screen->geometry() : QRect();
}

QRect Available() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

std::int32_t QtScreen::Width() const {
    return Whole().width();
}
std::int32_t QtScreen::Height() const {
    return Whole().height();
}
std::int32_t QtScreen::MaximizedWidth() const {
    return Available().width();
}
std::int32_t QtScreen::MaximizedHeight() const {
    return Available().height();
}

} // namespace pomarelle
