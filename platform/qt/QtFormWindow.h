#pragma once

#include <memory>

#include <QCursor>
#include <QRegion>
#include <QWidget>

#include "platform/FormEvents.h"
#include "platform/qt/FramePacer.h"
#include "platform/qt/QtTimer.h"
#include "platform/qt/TouchRelay.h"
#include "platform/qt/WidgetWindow.h"
#include "platform/qt/XcbPresenter.h"

namespace pomarelle {

// A frameless widget that shows one form: it turns Qt's events into the
// form's calls and the form's window requests into Qt calls. The form is
// made after the window (it takes the window's ports), so it is attached
// with Host(); events before that are dropped.
class QtFormWindow : public WidgetWindow<QWidget> {
    Q_OBJECT
public:
    explicit QtFormWindow(QWidget* parent = nullptr);

    void Host(IFormEvents& form) { form_ = &form; }
    // The form's repeating timer (kTimerPeriodMs); its ticks go to the hosted form.
    ITimer& Timer() { return timer_; }

    void Close() override { close(); }
    // While frames go straight to X11, the marked areas are put on the
    // screen once the events at hand are handled, without Qt's repaint.
    void Invalidate(const Rect& area) override;
    void InvalidateAll() override;

    // True when frames go straight to X11 rather than through Qt's painting.
    bool PresentsToX11();
    // None while frames go straight to X11, so that Qt never paints the window.
    QPaintEngine* paintEngine() const override;

protected:
    IFormEvents* Events() override { return form_; }
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    // Tab stays with the form, which moves its own focus ring.
    bool focusNextPrevChild(bool) override { return false; }
    // The form may refuse: a locked toy closes only by its held close button.
    void closeEvent(QCloseEvent* event) override;

private:
    // Sends what the pacer gathered: moves that come faster than frames
    // share one present.
    void PresentMarked();
    // Reads the server's answer asked for when the window was made, once.
    void AnswerPresenter();

    IFormEvents* form_ = nullptr;
    QtTimer timer_;
    TouchRelay touch_;
    // On X11 the frames go straight to the window (see XcbPresenter).
    XcbPresenter::Question question_;
    std::unique_ptr<XcbPresenter> presenter_;
    std::unique_ptr<FramePacer> pacer_;
};

} // namespace pomarelle
