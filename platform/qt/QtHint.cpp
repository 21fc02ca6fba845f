/*
 * Sizes a tool-tip label to its wrapped text and puts it on the pointer's screen without
 * activating it. Show() sets the text and size first, then hands the resulting rectangle to
 * PlaceInside(), which only computes a corner, before moving and showing the window.
 */
#include "platform/qt/QtHint.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>

namespace pomarelle {

QtHint::QtHint(QWidget* parent) : QLabel(parent, Qt::ToolTip | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFont(QApplication::font());
    setWordWrap(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setMargin(2);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QApplication::palette().color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
}

// The left and top checks come last, so a hint larger than the area keeps its top left corner
// visible.
QPoint QtHint::PlaceInside(QRect wanted, QRect area, QPoint pointer) {
    QRect placed = wanted;
    if (placed.right() > area.right()) {
        placed.moveRight(area.right());
    }
    if (placed.left() < area.left()) {
        placed.moveLeft(area.left());
    }
    // With the area's bottom at 99, a hint 30 high asked for at y 80 moves up to 70; a pointer on
    // it at y 75 sends it on to 45.
    if (placed.bottom() > area.bottom()) {
        placed.moveBottom(area.bottom());
        // A hint under the pointer would take the pointer's events from the
        // window it names: then it goes just above the pointer instead.
        if (placed.contains(pointer)) {
            placed.moveBottom(pointer.y() - 1);
        }
    }
    if (placed.top() < area.top()) {
        placed.moveTop(area.top());
    }
    return placed.topLeft();
}

void QtHint::Show(const std::string& text, Point screenTopLeft) {
    setText(QString::fromStdString(text));
    // The rectangle the text needs when wrapped at the width limit, plus the frame.
    const QRect needed = fontMetrics().boundingRect(QRect(0, 0, kMaxTextWidth, 0x10000),
                                                    Qt::TextWordWrap | Qt::AlignLeft, text.c_str());
    // Frame 1 and margin 2 on both sides make 6: text measured at 100 by 15 gives a window of 107
    // by 21.
    const int edge = 2 * (frameWidth() + margin());
    setFixedSize(needed.width() + edge + 1, needed.height() + edge);
    const QPoint pointer = QCursor::pos();
    const QScreen* screen = QGuiApplication::screenAt(pointer);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect wanted(QPoint(screenTopLeft.X, screenTopLeft.Y), size());
    move(screen ? PlaceInside(wanted, screen->availableGeometry(), pointer) : wanted.topLeft());
    show();
    raise();
}

} // namespace pomarelle
