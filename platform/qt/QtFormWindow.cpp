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
    // The window system delivers no pointer event outside the window's
    // shape, and no child widget lies inside it: Qt's own test of every
    // event against the shape's many rectangles would decide nothing.
    setAttribute(Qt::WA_MouseNoMask);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setCursor(GrabHandCursor());
    // The answer is read when the window is first shown or marked: making
    // the rest of the play window meanwhile hides the server's round trip.
    question_ = XcbPresenter::Ask(*this);
}

void QtFormWindow::AnswerPresenter() {
    if (!question_.Asked) {
        return;
    }
    presenter_ = XcbPresenter::Answer(question_);
    question_ = {};
    if (presenter_) {
        setAttribute(Qt::WA_PaintOnScreen);
        pacer_ =
            std::make_unique<FramePacer>(FrameMsOfScreen(screen()), [this] { PresentMarked(); });
    }
}

bool QtFormWindow::PresentsToX11() {
    AnswerPresenter();
    return presenter_ != nullptr;
}

void QtFormWindow::showEvent(QShowEvent* event) {
    AnswerPresenter(); // before the form's first show and the first paint
    WidgetWindow<QWidget>::showEvent(event);
}

QPaintEngine* QtFormWindow::paintEngine() const {
    return presenter_ ? nullptr : QWidget::paintEngine();
}

void QtFormWindow::Invalidate(const Rect& area) {
    AnswerPresenter();
    const QRect box = ToQRect(area);
    if (presenter_) {
        pacer_->Mark(box.intersected(rect()));
    } else {
        WidgetWindow<QWidget>::Invalidate(area);
    }
}

void QtFormWindow::InvalidateAll() {
    AnswerPresenter();
    if (presenter_) {
        pacer_->Mark(rect());
    } else {
        WidgetWindow<QWidget>::InvalidateAll();
    }
}

void QtFormWindow::PresentMarked() {
    const QRegion marked = pacer_->TakeMarked();
    // A hidden window is painted whole by the exposure that shows it.
    if (form_ && isVisible() && !marked.isEmpty()) {
        presenter_->Present(form_->Paint(), marked);
        pacer_->Presented();
    }
}

bool QtFormWindow::event(QEvent* event) {
    const bool handled = touch_.Relay(form_, *event) || WidgetWindow<QWidget>::event(event);
    if (pacer_) {
        pacer_->EventHandled();
    }
    return handled;
}

void QtFormWindow::paintEvent(QPaintEvent* event) {
    if (presenter_) {
        if (form_) {
            // What was marked meanwhile goes out with the exposure.
            presenter_->Present(form_->Paint(), event->region() + pacer_->TakeMarked());
            pacer_->Presented();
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

void QtFormWindow::closeEvent(QCloseEvent* event) {
    if (form_ && !form_->FormCloseQuery()) {
        event->ignore();
        return;
    }
    WidgetWindow<QWidget>::closeEvent(event);
}

} // namespace pomarelle
