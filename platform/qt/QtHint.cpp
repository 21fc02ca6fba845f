#include "platform/qt/QtHint.h"

#include <QApplication>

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

void QtHint::Show(const std::string& text, Point screenTopLeft) {
    setText(QString::fromStdString(text));
    // The rectangle the text needs when wrapped at the width limit, plus the frame.
    const QRect needed = fontMetrics().boundingRect(QRect(0, 0, kMaxTextWidth, 0x10000),
                                                    Qt::TextWordWrap | Qt::AlignLeft, text.c_str());
    const int edge = 2 * (frameWidth() + margin());
    setFixedSize(needed.width() + edge + 1, needed.height() + edge);
    move(screenTopLeft.X, screenTopLeft.Y);
    show();
    raise();
}

} // namespace pomarelle
