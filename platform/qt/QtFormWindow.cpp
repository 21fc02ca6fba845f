#include "platform/qt/QtFormWindow.h"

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
    setCursor(GrabHandCursor());
    presenter_ = XcbPresenter::ForWidget(*this);
    if (presenter_) {
        setAttribute(Qt::WA_PaintOnScreen);
    }
}

QPaintEngine* QtFormWindow::paintEngine() const {
    return presenter_ ? nullptr : QWidget::paintEngine();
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
