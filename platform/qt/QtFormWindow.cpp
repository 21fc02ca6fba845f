#include "platform/qt/QtFormWindow.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/FormEventRelay.h"

namespace pomarelle {

QtFormWindow::QtFormWindow(QWidget* parent)
    : WidgetWindow<QWidget>(parent, Qt::Window | Qt::FramelessWindowHint), timer_([this] {
          if (form_) {
              form_->TimerTick();
          }
      }) {
    // The form paints every pixel from its back buffer: no erase, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setCursor(GrabHandCursor());
    presenter_ = XcbPresenter::ForWidget(*this);
    if (presenter_) {
        setAttribute(Qt::WA_PaintOnScreen);
    }
}

QPaintEngine* QtFormWindow::paintEngine() const {
    return presenter_ ? nullptr : QWidget::paintEngine();
}

void QtFormWindow::Invalidate(const Rect& area) {
    const QRect box(QPoint(area.Left, area.Top),
                    QSize(area.Right - area.Left, area.Bottom - area.Top));
    if (presenter_) {
        MarkForPresent(box);
    } else {
        WidgetWindow<QWidget>::Invalidate(area);
    }
}

void QtFormWindow::InvalidateAll() {
    if (presenter_) {
        MarkForPresent(rect());
    } else {
        WidgetWindow<QWidget>::InvalidateAll();
    }
}

void QtFormWindow::MarkForPresent(const QRect& area) {
    marked_ += area.intersected(rect());
    if (!presentAsked_) {
        presentAsked_ = true;
        QMetaObject::invokeMethod(this, &QtFormWindow::PresentMarked, Qt::QueuedConnection);
    }
}

void QtFormWindow::PresentMarked() {
    presentAsked_ = false;
    // A hidden window is painted whole by the exposure that shows it.
    if (form_ && isVisible() && !marked_.isEmpty()) {
        presenter_->Present(form_->Paint(), marked_);
    }
    marked_ = QRegion();
}

bool QtFormWindow::event(QEvent* event) {
    return touch_.Relay(form_, *event) || WidgetWindow<QWidget>::event(event);
}

void QtFormWindow::paintEvent(QPaintEvent* event) {
    if (presenter_) {
        if (form_) {
            presenter_->Present(form_->Paint(), event->region());
        }
        return;
    }
    QPainter painter(this);
    if (!form_) {
        painter.fillRect(event->rect(), Qt::black);
        return;
    }
    PresentBuffer(painter, form_->Paint(), event->region());
}

} // namespace pomarelle

namespace pomarelle {

void QtFormWindow::closeEvent(QCloseEvent* event) {
    if (form_ && !form_->FormCloseQuery()) {
        event->ignore();
        return;
    }
    WidgetWindow<QWidget>::closeEvent(event);
}

} // namespace pomarelle
