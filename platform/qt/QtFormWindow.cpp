#include "platform/qt/QtFormWindow.h"

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

#include "engine/DataResources.h"
#include "engine/RGBPicter.h"
#include "platform/qt/KeyMapping.h"
#include "platform/qt/WindowShape.h"

namespace pomarelle {

QCursor GrabHandCursor() {
    constexpr int kHotSpot = 16;
    QPixmap picture;
    if (const auto bytes = FindDataResource("curGrabHand")) {
        picture.loadFromData(bytes->data(), static_cast<uint>(bytes->size()), "PNG");
    }
    if (picture.isNull()) {
        return QCursor(Qt::OpenHandCursor);
    }
    return QCursor(picture, kHotSpot, kHotSpot);
}

QtFormWindow::QtFormWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), timer_([this] {
          if (form_) {
              form_->TimerTick();
          }
      }),
      grabHand_(GrabHandCursor()) {
    // The form paints every pixel from its back buffer: no erase, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(grabHand_);
}

QtFormWindow::~QtFormWindow() {
    SetPointerShape(PointerShape::None);
}

void QtFormWindow::Invalidate(const Rect& area) {
    update(
        QRect(QPoint(area.Left, area.Top), QSize(area.Right - area.Left, area.Bottom - area.Top)));
}

void QtFormWindow::InvalidateAll() {
    update();
}

void QtFormWindow::RepaintNow() {
    repaint();
}

Point QtFormWindow::ScreenPosition() const {
    // Without a frame the widget's geometry is its client area on the screen.
    const QPoint at = geometry().topLeft();
    return Point{at.x(), at.y()};
}

void QtFormWindow::MoveTo(Point screenPosition) {
    move(screenPosition.X, screenPosition.Y);
}

void QtFormWindow::SetClientSize(std::int32_t width, std::int32_t height) {
    setFixedSize(width, height);
}

void QtFormWindow::SetShape(const std::vector<ShapePiece>& pieces) {
    setMask(RegionFromShape(pieces));
}

void QtFormWindow::SetPointerShape(PointerShape shape) {
    if (shape == pointer_) {
        return;
    }
    if (shape == PointerShape::None) {
        QGuiApplication::restoreOverrideCursor();
    } else {
        const QCursor cursor =
            shape == PointerShape::GrabHand ? grabHand_ : QCursor(Qt::PointingHandCursor);
        // Keep exactly one override on Qt's stack so that None always clears it.
        if (pointer_ == PointerShape::None) {
            QGuiApplication::setOverrideCursor(cursor);
        } else {
            QGuiApplication::changeOverrideCursor(cursor);
        }
    }
    pointer_ = shape;
}

Point QtFormWindow::PointerScreenPosition() const {
    const QPoint at = QCursor::pos();
    return Point{at.x(), at.y()};
}

void QtFormWindow::Close() {
    close();
}

void QtFormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_ && form_) {
        shown_ = true;
        form_->FormShow();
    }
}

void QtFormWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!form_) {
        painter.fillRect(event->rect(), Qt::black);
        return;
    }
    const TRGBPicter& buffer = form_->Paint();
    if (buffer.Pixels.empty() || buffer.Width <= 0 || buffer.Height <= 0) {
        return;
    }
    // A view of the buffer's own storage: no copy, and the stride given
    // explicitly because rows carry no padding.
    const QImage frame(buffer.Pixels.data(), buffer.Width, buffer.Height,
                       static_cast<qsizetype>(buffer.RowBytes()), QImage::Format_BGR888);
    // Converting the whole frame costs milliseconds: draw only what was asked for.
    for (const QRect& rect : event->region()) {
        painter.drawImage(rect, frame, rect);
    }
}

namespace {

struct PointerEvent {
    std::int32_t X;
    std::int32_t Y;
    bool LeftHeld;
};

PointerEvent FromQt(const QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    return PointerEvent{at.x(), at.y(), event->buttons().testFlag(Qt::LeftButton)};
}

} // namespace

void QtFormWindow::mousePressEvent(QMouseEvent* event) {
    if (form_) {
        const PointerEvent p = FromQt(event);
        form_->FormMouseDown(p.X, p.Y, p.LeftHeld);
    }
}

void QtFormWindow::mouseMoveEvent(QMouseEvent* event) {
    if (form_) {
        const PointerEvent p = FromQt(event);
        form_->FormMouseMove(p.X, p.Y, p.LeftHeld);
    }
}

void QtFormWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (form_) {
        const PointerEvent p = FromQt(event);
        form_->FormMouseUp(p.X, p.Y, p.LeftHeld);
    }
}

void QtFormWindow::keyPressEvent(QKeyEvent* event) {
    const auto key = VirtualKeyFor(event->key());
    if (form_ && key && form_->FormKeyDown(*key, ShiftFor(event->modifiers()))) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event); // unused keys go back to Qt
}

} // namespace pomarelle
